#pragma once
// The clients and the fixture of the v0 endpoint tests.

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
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/api_helper.h"
#include "wd_api_v0/auth/oauth.h"

namespace test_support::v0 {

// Reads "Object" as "String", as the connection core's client does.
class ObjectAsTextClient : public wd_api_v0::ApiClient {
 public:
  QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const override {
    if (targetType == "Object") targetType = "String";
    return ApiClient::deserializeAsync(std::move(text), std::move(targetType));
  }
};

// Records what the request step hands to invokeAPI and answers 204 without any network.
class RecordingClient : public wd_api_v0::ApiClient {
 public:
  struct Invocation {
    std::string path, method;
    std::vector<wd_api_v0::QueryParam> queryParams;
    std::string body;
    wd_api_v0::HeaderMap headerParams, formParams;
    std::optional<std::string> contentType;
    std::vector<std::string> authNames;
  };
  QCoro::Task<foundation::HttpResponse> invokeAPI(
      std::string path, std::string method, std::vector<wd_api_v0::QueryParam> queryParams,
      wd_api_v0::RequestBody body, wd_api_v0::HeaderMap headerParams, wd_api_v0::HeaderMap formParams,
      std::optional<std::string> contentType, std::vector<std::string> authNames) override {
    invocations.push_back(
        {path, method, queryParams, serialize(body), headerParams, formParams, contentType, authNames});
    foundation::HttpResponse copy = answer;  // QCoro 0.8 moves from a non-local lvalue given to co_return
    co_return copy;
  }
  std::vector<Invocation> invocations;
  foundation::HttpResponse answer{.statusCode = 204};
};

// A fake server on loopback and a client pointed at it with the access token "tok-0".
class EndpointFixture : public ::testing::Test {
 protected:
  void SetUp() override { useServer(*client); }

  void useServer(wd_api_v0::ApiClient& c) {
    c.basePath = server.baseUrl();
    c.getAuthentication<wd_api_v0::OAuth>("oAuth2")->accessToken = "tok-0";
  }

  template <class T>
  static T run(QCoro::Task<T> task) {
    return foundation::runSync(std::move(task));
  }

  template <class T>
  static wd_api_v0::ApiException apiFailure(QCoro::Task<T> task) {
    try {
      run(std::move(task));
    } catch (const wd_api_v0::ApiException& e) {
      return e;
    }
    ADD_FAILURE() << "no ApiException";
    return wd_api_v0::ApiException(0, "");
  }

  FakeHttpServer server;
  std::shared_ptr<ObjectAsTextClient> client = std::make_shared<ObjectAsTextClient>();
};

}  // namespace test_support::v0
