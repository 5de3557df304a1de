#pragma once
// The clients and the fixture of the endpoint tests of both API packages, over the package's client type
// (a foundation::rest::ApiClientOf).

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QCoroTask>

#include "foundation/errors.h"
#include "foundation/http_response.h"
#include "foundation/rest/authentication.h"
#include "foundation/rest/http_transport.h"
#include "foundation/run_sync.h"
#include "support/deep_json.h"
#include "support/fake_http_server.h"

namespace test_support {

// Awaits an endpoint call and drops its result, so calls of every result type fit one table.
template <class T>
QCoro::Task<> discard(QCoro::Task<T> task) {
  co_await std::move(task);
}

// One endpoint call of a table, with its name.
template <class Client>
struct NamedCall {
  const char* name;
  std::function<QCoro::Task<>(std::shared_ptr<Client>)> call;
};

// Reads "Object" as "String", as the connection core's client does.
template <class Client>
class ObjectAsTextClientOf : public Client {
 public:
  QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const override {
    if (targetType == "Object") targetType = "String";
    return Client::deserializeAsync(std::move(text), std::move(targetType));
  }
};

// Records what the request step hands to invokeAPI and gives its answer without any network.
template <class Client>
class RecordingClientOf : public Client {
 public:
  using Param = typename Client::QueryParamType;
  using HeaderMap = foundation::rest::HeaderMap;
  struct Invocation {
    std::string path, method;
    std::vector<Param> queryParams;
    std::string body;
    HeaderMap headerParams, formParams;
    std::optional<std::string> contentType;
    std::vector<std::string> authNames;
  };
  QCoro::Task<foundation::HttpResponse> invokeAPI(std::string path, std::string method,
                                                  std::vector<Param> queryParams,
                                                  foundation::rest::RequestBody body, HeaderMap headerParams,
                                                  HeaderMap formParams, std::optional<std::string> contentType,
                                                  std::vector<std::string> authNames) override {
    invocations.push_back(
        {path, method, queryParams, this->serialize(body), headerParams, formParams, contentType, authNames});
    foundation::HttpResponse copy = answer;  // QCoro 0.8 moves from a non-local lvalue given to co_return
    co_return copy;
  }
  std::vector<Invocation> invocations;
  foundation::HttpResponse answer{.statusCode = 204};
};

// A fake server on loopback and a client pointed at it (the server's address followed by pathPrefix) with
// the bearer token accessToken.
template <class Client>
class EndpointFixtureOf : public ::testing::Test {
 protected:
  using Exception = typename Client::ExceptionType;

  EndpointFixtureOf(std::string pathPrefix, std::string accessToken)
      : _pathPrefix(std::move(pathPrefix)), _accessToken(std::move(accessToken)) {}

  void SetUp() override { useServer(*client); }

  void useServer(Client& c) {
    c.basePath = server.baseUrl() + _pathPrefix;
    c.template getAuthentication<foundation::rest::OAuthOf<typename Client::QueryParamType>>("oAuth2")
        ->accessToken = _accessToken;
  }

  template <class T>
  static T run(QCoro::Task<T> task) {
    return foundation::runSync(std::move(task));
  }

  template <class T>
  static Exception apiFailure(QCoro::Task<T> task) {
    try {
      run(std::move(task));
    } catch (const Exception& e) {
      return e;
    }
    ADD_FAILURE() << "no ApiException";
    return Exception(0, {});
  }

  // Each call, answered with each of hostileAnswers(), fails as malformed text does, on a client that decodes
  // every answer ("Object" results included). Each call is an operation of its own that sends its request,
  // so the failure comes from the answer: no two calls of the table share method and path.
  void expectEveryCallRefusesHostileAnswers(const std::vector<NamedCall<Client>>& calls) {
    auto decoding = std::make_shared<Client>();
    useServer(*decoding);
    std::set<std::string> operations;
    for (const NamedCall<Client>& named : calls) {
      const std::size_t sentBefore = server.requests().size();
      for (const auto& [label, body] : hostileAnswers()) {
        SCOPED_TRACE(std::string(named.name) + ", " + label);
        server.enqueue(FakeResponse::json(200, body));
        EXPECT_THROW(run(named.call(decoding)), foundation::FormatException);
      }
      const auto& sent = server.requests();
      ASSERT_EQ(sent.size(), sentBefore + hostileAnswers().size()) << named.name << ": a request per answer";
      EXPECT_TRUE(operations.insert(sent.back().method + " " + sent.back().path()).second)
          << named.name << ": the operation of an earlier call";
    }
  }

  // Each call fails with code 400 around a failure of our own, and nothing reaches the server.
  void expectEveryCallFailsUnsent(const std::vector<NamedCall<Client>>& calls) {
    for (const NamedCall<Client>& named : calls) {
      SCOPED_TRACE(named.name);
      const Exception e = apiFailure(named.call(client));
      EXPECT_EQ(e.code(), 400);
      EXPECT_TRUE(dynamic_cast<const foundation::Exception*>(e.innerException().get()));
    }
    EXPECT_TRUE(server.requests().empty());
  }

  FakeHttpServer server;
  std::shared_ptr<ObjectAsTextClientOf<Client>> client = std::make_shared<ObjectAsTextClientOf<Client>>();

 private:
  std::string _pathPrefix;
  std::string _accessToken;
};

}  // namespace test_support
