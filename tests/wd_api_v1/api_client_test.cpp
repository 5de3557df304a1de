#include "wd_api_v1/api_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "foundation/transport_errors.h"
#include "support/fake_http_server.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/auth/oauth.h"

using foundation::Json;
using test_support::FakeHttpServer;
using test_support::FakeResponse;
using wd_api_v1::ApiException;
using wd_api_v1::HeaderMap;
using wd_api_v1::QueryParam;
using wd_api_v1::RequestBody;

namespace {

struct Call {
  std::string path = "/things";
  std::string method = "GET";
  std::vector<QueryParam> query;
  RequestBody body;
  HeaderMap headers;
  HeaderMap form;
  std::optional<std::string> contentType;
  std::vector<std::string> authNames;
};

class ApiClientTest : public ::testing::Test {
 protected:
  void SetUp() override { client.basePath = server.baseUrl() + "/v1"; }

  foundation::HttpResponse invoke(Call call) {
    return foundation::runSync(client.invokeAPI(call.path, call.method, call.query, call.body, call.headers, call.form,
                                                call.contentType, call.authNames));
  }

  // The failure a call raises, or a test failure when it raises none.
  ApiException failure(Call call) {
    try {
      invoke(std::move(call));
    } catch (const ApiException& e) {
      return e;
    }
    ADD_FAILURE() << "no ApiException";
    return ApiException(0, std::nullopt);
  }

  void setToken(const std::string& token) { client.getAuthentication<wd_api_v1::OAuth>("oAuth2")->accessToken = token; }

  FakeHttpServer server;
  wd_api_v1::ApiClient client;
};

TEST_F(ApiClientTest, QueryTextIsAppendedInOrderAndEncoded) {
  struct Case {
    std::vector<QueryParam> query;
    std::string target;
  };
  const Case cases[] = {
      {{}, "/v1/things"},
      {{{"q", "a b,c:d"}}, "/v1/things?q=a+b%2Cc%3Ad"},
      {{{"b", "1"}, {"a", "ä"}, {"b", "2"}}, "/v1/things?b=1&a=%C3%A4&b=2"},
  };
  for (const auto& c : cases) {
    invoke({.query = c.query});
    EXPECT_EQ(server.lastRequest().target, c.target);
  }
}

TEST_F(ApiClientTest, BearerHeaderFollowsTheAccessToken) {
  invoke({.authNames = {"oAuth2"}});
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 0);

  setToken("tok-1");
  invoke({.authNames = {"oAuth2", "oAuth2"}});
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 1);
  EXPECT_EQ(server.lastRequest().header("authorization"), "Bearer tok-1");

  invoke({.authNames = {}});
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 0);

  client.defaultHeaderMap["Authorization"] = "Basic abc";
  invoke({.authNames = {"oAuth2"}});
  EXPECT_EQ(server.lastRequest().header("Authorization"), "Basic abc");
}

TEST_F(ApiClientTest, UnknownSchemeOrMethodFailsBeforeSending) {
  EXPECT_THROW(invoke({.authNames = {"apiKey"}}), foundation::ArgumentError);
  for (const char* method : {"OPTIONS", "get", "TRACE"}) {
    const ApiException e = failure({.path = "/x", .method = method});
    EXPECT_EQ(e.code(), 400);
    EXPECT_EQ(e.messageText(), std::string("Invalid HTTP operation: ") + method + " /x");
    EXPECT_EQ(e.innerException(), nullptr);
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ApiClientTest, PathsGoOutAsGivenOrNotAtAll) {
  // Escapes stay as given, and so do segments that are no dot segment, wherever they stand.
  for (const char* path : {"/a%2Fb%20c/%C3%A4%25", "/a/.../b", "/a//b", "/.ab/b.", "/x/.a", "/.a/b", "/x/.%20/b",
                           "/._/.%C3%A4/..a/b"}) {
    invoke({.path = path});
    EXPECT_EQ(server.lastRequest().target, std::string("/v1") + path);
  }
  server.clearRequests();
  // A server resolves these into another resource.
  for (const char* path : {"/a/../b", "/a/%2E%2E/b", "/a/./b", "/a/%2e", "/..", "/%2E/b"}) {
    const ApiException e = failure({.path = path});
    EXPECT_EQ(e.code(), 400) << path;
    EXPECT_EQ(e.messageText(), std::string("Exception occurred: GET ") + path);
    EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::FormatException>(e.innerException())) << path;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ApiClientTest, BodiesByMethodAndContentType) {
  Json model = Json::object();
  model["name"] = "Zoë";
  model["count"] = 2;
  struct Case {
    std::string method;
    RequestBody body;
    HeaderMap form;
    std::optional<std::string> contentType;
    std::string sentBody;
    std::optional<std::string> sentContentType;
  };
  const Case cases[] = {
      {"POST", RequestBody::fromJson(model), {}, "application/json", R"({"name":"Zoë","count":2})",
       "application/json; charset=utf-8"},
      {"PUT", RequestBody::fromJson(model), {}, std::nullopt, R"({"name":"Zoë","count":2})",
       "text/plain; charset=utf-8"},
      {"POST", {}, {}, "application/json", "", "application/json; charset=utf-8"},
      {"PATCH", {}, {}, "application/json; charset=latin1", "", "application/json; charset=latin1"},
      {"DELETE", RequestBody::fromJson(Json::array({1})), {}, "application/json", "[1]",
       "application/json; charset=utf-8"},
      {"POST", RequestBody::fromJson(model), {{"grant type", "pass word"}, {"a", "1&2"}},
       "application/x-www-form-urlencoded", "a=1%262&grant+type=pass+word",
       "application/x-www-form-urlencoded; charset=utf-8"},
      {"GET", RequestBody::fromJson(model), {}, "application/json", "", "application/json"},
  };
  for (const auto& c : cases) {
    invoke({.method = c.method, .body = c.body, .form = c.form, .contentType = c.contentType});
    const auto& sent = server.lastRequest();
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.body, c.sentBody) << c.method;
    EXPECT_EQ(sent.header("content-type"), c.sentContentType) << c.method;
  }
}

TEST_F(ApiClientTest, ErrorStatusesAreAnswersWithLowerCaseHeaders) {
  server.enqueue({404, "Not Found", {{"Content-Type", "application/json"}, {"X-Trace", "a"}, {"x-trace", "b"}},
                  R"({"errorMessage":"missing"})"});
  const auto response = invoke({.method = "HEAD"});
  EXPECT_EQ(response.statusCode, 404);
  EXPECT_EQ(response.header("x-trace"), "a, b");
  EXPECT_TRUE(response.headers.contains("content-type"));
  EXPECT_EQ(response.bodyBytes, "");  // HEAD carries no body

  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"boom"})"));
  const auto error = invoke({});
  EXPECT_EQ(error.statusCode, 500);
  EXPECT_EQ(error.bodyBytes, R"({"errorMessage":"boom"})");
}

TEST_F(ApiClientTest, TransportFailuresMapToTheirKind) {
  using Behaviour = FakeResponse::Behaviour;
  {
    client.basePath = "http://127.0.0.1:" + std::to_string(test_support::unusedPort()) + "/v1";
    const ApiException e = failure({.path = "/p"});
    EXPECT_EQ(e.code(), 400);
    EXPECT_EQ(e.messageText(), "Socket operation failed: GET /p");
    auto socket = std::dynamic_pointer_cast<const foundation::SocketException>(e.innerException());
    ASSERT_TRUE(socket);
    ASSERT_TRUE(socket->osError());
    EXPECT_EQ(socket->osError()->code, foundation::OSError::connectionRefused);
    EXPECT_NE(e.toString().find("(Inner exception: SocketException: Connection refused"), std::string::npos);
    client.basePath = server.baseUrl() + "/v1";
  }
  struct Case {
    Behaviour behaviour;
    std::string message;
    std::string innerMessage;
  };
  const Case cases[] = {
      {Behaviour::dropMidHeaders, "HTTP connection failed: POST /p", "Connection closed before full header was received"},
      {Behaviour::dropMidBody, "HTTP connection failed: POST /p", "Connection closed while receiving data"},
  };
  for (const auto& c : cases) {
    server.clearRequests();
    server.enqueue(FakeResponse::withBehaviour(c.behaviour));
    const ApiException e = failure({.path = "/p", .method = "POST", .contentType = "application/json"});
    EXPECT_EQ(e.code(), 400);
    EXPECT_EQ(e.messageText(), c.message);
    auto inner = std::dynamic_pointer_cast<const foundation::HttpClientException>(e.innerException());
    ASSERT_TRUE(inner) << c.innerMessage;
    EXPECT_EQ(inner->message(), c.innerMessage);
    EXPECT_EQ(server.requests().size(), 1u) << c.innerMessage;
  }
  {
    client.basePath = "https://127.0.0.1:" + std::to_string(server.port()) + "/v1";
    const ApiException e = failure({.path = "/p"});
    EXPECT_EQ(e.messageText(), "TLS/SSL communication failed: GET /p");
    EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::TlsException>(e.innerException()));
  }
}

TEST_F(ApiClientTest, AConnectionDroppedBeforeTheAnswerIsNeverSentAgain) {
  using Behaviour = FakeResponse::Behaviour;
  Json model = Json::object();
  model["action"] = "reject";
  for (const char* method : {"GET", "POST", "PATCH"}) {
    for (const Behaviour drop : {Behaviour::dropBeforeHeaders, Behaviour::dropMidHeaders}) {
      SCOPED_TRACE(std::string(method) + " drop " + std::to_string(static_cast<int>(drop)));
      server.clearRequests();
      server.enqueue(FakeResponse::withBehaviour(drop));
      const ApiException e =
          failure({.path = "/p", .method = method, .body = RequestBody::fromJson(model), .contentType = "application/json"});
      EXPECT_EQ(e.messageText(), std::string("HTTP connection failed: ") + method + " /p");
      auto inner = std::dynamic_pointer_cast<const foundation::HttpClientException>(e.innerException());
      ASSERT_TRUE(inner);
      EXPECT_EQ(inner->message(), "Connection closed before full header was received");
      EXPECT_EQ(server.requests().size(), 1u);

      // The next call is one more arrival on a connection of its own.
      const int connections = server.connectionCount();
      EXPECT_EQ(invoke({.path = "/p", .method = method, .body = RequestBody::fromJson(model),
                        .contentType = "application/json"})
                    .statusCode,
                200);
      ASSERT_EQ(server.requests().size(), 2u);
      EXPECT_EQ(server.connectionCount(), connections + 1);
      EXPECT_EQ(server.requests()[1].method, method);
      EXPECT_EQ(server.requests()[1].body, server.requests()[0].body);
    }
  }
}

TEST_F(ApiClientTest, ChunkedCloseDelimitedAndRedirectedAnswersArriveWhole) {
  FakeResponse chunked = FakeResponse::json(200, "");
  chunked.headers.emplace_back("Transfer-Encoding", "chunked");
  chunked.headers.emplace_back("Content-Length", "0");  // keeps the fake from adding one
  chunked.body = "4;x=y\r\n[1,2\r\n2\r\n,3\r\n0\r\nX-Trailer: t\r\n\r\n";
  server.enqueue(chunked);
  auto response = invoke({});
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.bodyBytes, "[1,2,3");

  FakeResponse closeDelimited = FakeResponse::json(500, R"({"errorMessage":"no length"})");
  closeDelimited.behaviour = FakeResponse::Behaviour::closeDelimited;
  server.enqueue(closeDelimited);
  response = invoke({});
  EXPECT_EQ(response.statusCode, 500);
  EXPECT_EQ(response.bodyBytes, R"({"errorMessage":"no length"})");

  // A 303 after a POST goes on as a GET without the body; a 307 keeps method and body.
  server.clearRequests();
  server.enqueue({303, "", {{"Location", "/v1/elsewhere?x=1"}}, ""});
  server.enqueue({307, "", {{"Location", server.baseUrl() + "/v1/final"}}, ""});
  response = invoke({.method = "POST", .body = RequestBody::fromJson(Json::array({1})), .contentType = "application/json"});
  EXPECT_EQ(response.statusCode, 200);
  ASSERT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(server.requests()[1].method, "GET");
  EXPECT_EQ(server.requests()[1].target, "/v1/elsewhere?x=1");
  EXPECT_EQ(server.requests()[1].body, "");
  EXPECT_EQ(server.requests()[2].method, "GET");
  EXPECT_EQ(server.requests()[2].target, "/v1/final");
  server.clearRequests();
  server.enqueue({308, "", {{"Location", "/v1/moved"}}, ""});
  invoke({.method = "PATCH", .body = RequestBody::fromJson(Json::array({2})), .contentType = "application/json"});
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[1].method, "PATCH");
  EXPECT_EQ(server.requests()[1].body, "[2]");

  // A 3xx without a location is the HTTP client's failure.
  server.enqueue({302, "", {}, ""});
  EXPECT_EQ(failure({}).messageText(), "HTTP connection failed: GET /things");

  // Credentials follow a redirect to the same origin only.
  const HeaderMap secrets = {{"Authorization", "Bearer T"}, {"Api-Key", "K"}};
  FakeHttpServer other;
  for (const bool sameOrigin : {true, false}) {
    SCOPED_TRACE(sameOrigin ? "same origin" : "other port");
    FakeHttpServer& target = sameOrigin ? server : other;
    server.clearRequests();
    other.clearRequests();
    server.enqueue({302, "", {{"Location", target.baseUrl() + "/v1/moved"}}, ""});
    EXPECT_EQ(invoke({.headers = secrets}).statusCode, 200);
    ASSERT_FALSE(target.requests().empty());
    for (const auto& [name, value] : secrets) {
      EXPECT_EQ(target.lastRequest().header(name), sameOrigin ? std::optional<std::string>(value) : std::nullopt)
          << name;
    }
  }
}

// A peer that never ends its header line is cut off instead of buffered without end.
TEST_F(ApiClientTest, AnEndlessHeaderLineFailsTheAnswer) {
  server.enqueue({200, "", {{"X-Long", std::string(200 * 1024, 'a')}}, "{}"});
  EXPECT_EQ(failure({}).messageText(), "HTTP connection failed: GET /things");
}

TEST_F(ApiClientTest, MultipartProgressRisesToTheTotal) {
  std::vector<std::pair<int64_t, int64_t>> progress;
  client.progress = [&](int64_t sent, int64_t total) { progress.emplace_back(sent, total); };
  wd_api_v1::MultipartRequest form;
  form.fields["note"] = "hello";
  form.files.push_back({"file", "pic.png", "image/png", std::string(300 * 1024, 'x')});
  invoke({.method = "POST", .body = RequestBody::fromMultipart(form), .headers = {{"X-Extra", "1"}},
          .contentType = "multipart/form-data"});

  const auto& sent = server.lastRequest();
  EXPECT_EQ(sent.header("x-extra"), "1");
  EXPECT_TRUE(sent.header("content-type")->starts_with("multipart/form-data; boundary="));
  EXPECT_NE(sent.body.find("name=\"note\"\r\n\r\nhello\r\n"), std::string::npos);
  ASSERT_GT(progress.size(), 2u);
  const int64_t total = static_cast<int64_t>(sent.body.size());
  for (std::size_t i = 0; i < progress.size(); ++i) {
    EXPECT_EQ(progress[i].second, total);
    if (i > 0) {
      EXPECT_GT(progress[i].first, progress[i - 1].first);
    }
  }
  EXPECT_EQ(progress.back().first, total);
}

TEST_F(ApiClientTest, SerializeWritesCompactJsonOrNothing) {
  EXPECT_EQ(client.serialize({}), "");
  EXPECT_EQ(foundation::runSync(client.serializeAsync(RequestBody::fromJson(Json::parse(R"({"a": [1, "\"ü"]})")))),
            R"({"a":[1,"\"ü"]})");
}

TEST(ApiExceptionText, FormsByPresentFields) {
  EXPECT_EQ(ApiException(500, std::nullopt).toString(), "ApiException");
  EXPECT_EQ(ApiException(404, "Not found").toString(), "ApiException 404: Not found");
  const auto inner = std::make_shared<foundation::SocketException>("Connection refused", foundation::OSError{111, "Connection refused"});
  EXPECT_EQ(ApiException(400, "Socket operation failed: GET /x", inner, "#0 here").toString(),
            "ApiException 400: Socket operation failed: GET /x (Inner exception: SocketException: Connection refused "
            "(OS Error: Connection refused, errno = 111))\n\n#0 here");
  EXPECT_STREQ(ApiException(404, "Not found").what(), "ApiException 404: Not found");
}

}  // namespace
