#pragma once
// The clients and the fixture of the endpoint tests.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoroTask>

#include "foundation/http_response.h"
#include "foundation/run_sync.h"
#include "support/fake_http_server.h"
#include "wd_api_v1/api_client.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/auth/oauth.h"

namespace test_support {

// Reads "Object" as "String", as the connection core's client does.
class ObjectAsTextClient : public wd_api_v1::ApiClient {
 public:
  QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const override {
    if (targetType == "Object") targetType = "String";
    return ApiClient::deserializeAsync(std::move(text), std::move(targetType));
  }
};

// Records what the request step hands to invokeAPI and gives its answer without any network.
class RecordingClient : public wd_api_v1::ApiClient {
 public:
  struct Invocation {
    std::string path, method;
    std::vector<wd_api_v1::QueryParam> queryParams;
    std::string body;
    wd_api_v1::HeaderMap headerParams, formParams;
    std::optional<std::string> contentType;
    std::vector<std::string> authNames;
  };
  QCoro::Task<foundation::HttpResponse> invokeAPI(
      std::string path, std::string method, std::vector<wd_api_v1::QueryParam> queryParams,
      wd_api_v1::RequestBody body, wd_api_v1::HeaderMap headerParams, wd_api_v1::HeaderMap formParams,
      std::optional<std::string> contentType, std::vector<std::string> authNames) override {
    invocations.push_back(
        {path, method, queryParams, serialize(body), headerParams, formParams, contentType, authNames});
    foundation::HttpResponse copy = answer;  // QCoro 0.8 moves from a non-local lvalue given to co_return
    co_return copy;
  }
  std::vector<Invocation> invocations;
  foundation::HttpResponse answer{.statusCode = 204};
};

// What one operation sends: method, raw path and query below "/v1", compact JSON body ("" for none), and
// whether it names the "oAuth2" scheme.
struct ExpectedRequest {
  std::string method;
  std::string target;
  std::string body;
  bool authenticated = true;
};

// What the request step handed to invokeAPI: fresh empty header and form maps, a JSON content type only
// with a body, the scheme named twice when authenticated.
inline void expectHandedOver(const RecordingClient::Invocation& call, const ExpectedRequest& expected) {
  EXPECT_EQ(call.method, expected.method);
  EXPECT_EQ(call.path + wd_api_v1::queryText(call.queryParams), expected.target);
  EXPECT_EQ(call.body, expected.body);
  EXPECT_TRUE(call.headerParams.empty());
  EXPECT_TRUE(call.formParams.empty());
  EXPECT_EQ(call.contentType,
            expected.body.empty() ? std::nullopt : std::optional<std::string>("application/json"));
  const std::vector<std::string> authNames =
      expected.authenticated ? std::vector<std::string>{"oAuth2", "oAuth2"} : std::vector<std::string>{};
  EXPECT_EQ(call.authNames, authNames);
}

// What reached the wire, escapes untouched; the bearer header is the fixture's token, sent once.
inline void expectSent(const RecordedRequest& sent, const ExpectedRequest& expected) {
  EXPECT_EQ(sent.method, expected.method);
  EXPECT_EQ(sent.target, "/v1" + expected.target);
  EXPECT_EQ(sent.body, expected.body);
  EXPECT_EQ(sent.header("Content-Type"), expected.body.empty()
                                             ? std::nullopt
                                             : std::optional<std::string>("application/json; charset=utf-8"));
  EXPECT_EQ(sent.header("Authorization"),
            expected.authenticated ? std::optional<std::string>("Bearer tok-9") : std::nullopt);
  EXPECT_EQ(sent.headerCount("Authorization"), expected.authenticated ? 1 : 0);
}

// A fake server on loopback and a client pointed at it with the access token "tok-9".
class EndpointFixture : public ::testing::Test {
 protected:
  void SetUp() override { useServer(*client); }

  void useServer(wd_api_v1::ApiClient& c) {
    c.basePath = server.baseUrl() + "/v1";
    c.getAuthentication<wd_api_v1::OAuth>("oAuth2")->accessToken = "tok-9";
  }

  template <class T>
  static T run(QCoro::Task<T> task) {
    return foundation::runSync(std::move(task));
  }

  template <class T>
  static wd_api_v1::ApiException apiFailure(QCoro::Task<T> task) {
    try {
      run(std::move(task));
    } catch (const wd_api_v1::ApiException& e) {
      return e;
    }
    ADD_FAILURE() << "no ApiException";
    return wd_api_v1::ApiException(0, std::nullopt);
  }

  FakeHttpServer server;
  std::shared_ptr<ObjectAsTextClient> client = std::make_shared<ObjectAsTextClient>();
};

}  // namespace test_support
