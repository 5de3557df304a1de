/*
 * Tests ApiClient::invokeAPI and its HTTP exchange against a local FakeHttpServer. Before each
 * test, SetUp points the client's basePath at the server's /v1. invoke runs the call's coroutine
 * to its end with runSync, and failure returns the ApiException it raises. Most tests queue canned
 * answers, raw bytes or connection behaviours on the server, then check the answer the client
 * returned or the exception it raised. They also check what the server recorded: targets, headers,
 * bodies, and how many connections were opened or are still open.
 */
#include "wd_api_v1/api_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include <QNetworkProxy>
#include <QProcess>
#include <QTest>

#include "foundation/errors.h"
#include "foundation/rest/http_wire.h"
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

// With no fields set this describes a GET of /things with no query, body, headers, form, content
// type or auth scheme; designated initializers override only what a case needs.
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
  // Because basePath ends in /v1, every target the server records is "/v1" followed by the call's
  // path.
  void SetUp() override { client.basePath = server.baseUrl() + "/v1"; }

  // The call is taken by value so failure can move it in; any exception from the coroutine
  // propagates out of runSync.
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
    // ADD_FAILURE does not stop the test, so a placeholder exception with code 0 and no message is
    // returned and the caller's own checks still run.
    ADD_FAILURE() << "no ApiException";
    return ApiException(0, std::nullopt);
  }

  // The OAuth scheme is looked up under the name "oAuth2" on each call, so the token set here is
  // the one used by the next invoke naming that scheme.
  void setToken(const std::string& token) { client.getAuthentication<wd_api_v1::OAuth>("oAuth2")->accessToken = token; }

  // Members are destroyed in reverse order, so the client goes before the server it is connected
  // to.
  FakeHttpServer server;
  wd_api_v1::ApiClient client;
};

TEST_F(ApiClientTest, QueryTextIsAppendedInOrderAndEncoded) {
  struct Case {
    std::vector<QueryParam> query;
    std::string target;
  };
  // Spaces become '+', comma and colon are percent-encoded, "ä" goes out as its two UTF-8 bytes,
  // and pairs keep their order, duplicate keys included; an empty query adds no '?'.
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
  // Naming the scheme twice still yields a single Authorization header.
  invoke({.authNames = {"oAuth2", "oAuth2"}});
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 1);
  EXPECT_EQ(server.lastRequest().header("authorization"), "Bearer tok-1");

  // With no auth names the token is not sent, even though it is set.
  invoke({.authNames = {}});
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 0);

  // A default header of the same name wins over the bearer value built from the token.
  client.defaultHeaderMap["Authorization"] = "Basic abc";
  invoke({.authNames = {"oAuth2"}});
  EXPECT_EQ(server.lastRequest().header("Authorization"), "Basic abc");
}

TEST_F(ApiClientTest, UnknownSchemeOrMethodFailsBeforeSending) {
  // An unregistered scheme name throws ArgumentError from invoke itself, not an ApiException.
  EXPECT_THROW(invoke({.authNames = {"apiKey"}}), foundation::ArgumentError);
  // Method names are matched exactly, so lowercase "get" is refused like OPTIONS and TRACE: code
  // 400, a message naming method and path, and no inner exception.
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
    // The target equals "/v1" plus the path byte for byte, so for example "%2F" stays encoded and
    // "//" is not collapsed.
    EXPECT_EQ(server.lastRequest().target, std::string("/v1") + path);
  }
  server.clearRequests();
  // A server resolves these into another resource.
  for (const char* path : {"/a/../b", "/a/%2E%2E/b", "/a/./b", "/a/%2e", "/..", "/%2E/b"}) {
    // Literal and percent-encoded dot segments, in either letter case, are all refused with code
    // 400 and a FormatException as the inner exception.
    const ApiException e = failure({.path = path});
    EXPECT_EQ(e.code(), 400) << path;
    EXPECT_EQ(e.messageText(), std::string("Exception occurred: GET ") + path);
    EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::FormatException>(e.innerException())) << path;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ApiClientTest, BodiesByMethodAndContentType) {
  // "Zoë" checks that non-ASCII text goes out as raw UTF-8 in compact JSON, unescaped.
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
  // Read down the cases: without a content type the JSON is sent as text/plain with a UTF-8
  // charset, and an explicit charset is kept as given. A form with a urlencoded type replaces the
  // JSON body, with '&' encoded as %26 and spaces as '+'. GET drops the body and sends the type
  // without a charset.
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

// Error statuses come back as ordinary responses, not exceptions.
TEST_F(ApiClientTest, ErrorStatusesAreAnswersWithLowerCaseHeaders) {
  server.enqueue({404, "Not Found", {{"Content-Type", "application/json"}, {"X-Trace", "a"}, {"x-trace", "b"}},
                  R"({"errorMessage":"missing"})"});
  const auto response = invoke({.method = "HEAD"});
  EXPECT_EQ(response.statusCode, 404);
  // Header names are lowercased, and the two same-named fields are joined with ", " in arrival
  // order.
  EXPECT_EQ(response.header("x-trace"), "a, b");
  EXPECT_TRUE(response.headers.contains("content-type"));
  EXPECT_EQ(response.bodyBytes, "");  // HEAD carries no body

  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"boom"})"));
  const auto error = invoke({});
  EXPECT_EQ(error.statusCode, 500);
  EXPECT_EQ(error.bodyBytes, R"({"errorMessage":"boom"})");
}

// Three transport failures, each mapped to code 400 with a message naming its kind, the method and
// the path: a refused connect, a connection dropped mid-exchange, and TLS spoken to a plain port.
TEST_F(ApiClientTest, TransportFailuresMapToTheirKind) {
  using Behaviour = FakeResponse::Behaviour;
  {
    // Nothing listens on the port from unusedPort, so the connect is refused; basePath is restored
    // at the end of the block.
    client.basePath = "http://127.0.0.1:" + std::to_string(test_support::unusedPort()) + "/v1";
    const ApiException e = failure({.path = "/p"});
    EXPECT_EQ(e.code(), 400);
    EXPECT_EQ(e.messageText(), "Socket operation failed: GET /p");
    auto socket = std::dynamic_pointer_cast<const foundation::SocketException>(e.innerException());
    ASSERT_TRUE(socket);
    ASSERT_TRUE(socket->osError());
    EXPECT_EQ(socket->osError()->code, foundation::OSError::connectionRefused);
    // toString carries the inner exception's text after the outer message.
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
    // Exactly one request arrived, so the dropped POST was not sent a second time.
    EXPECT_EQ(server.requests().size(), 1u) << c.innerMessage;
  }
  {
    // TLS is spoken to the fake server's plain HTTP port, so the handshake fails.
    client.basePath = "https://127.0.0.1:" + std::to_string(server.port()) + "/v1";
    const ApiException e = failure({.path = "/p"});
    EXPECT_EQ(e.messageText(), "TLS/SSL communication failed: GET /p");
    EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::TlsException>(e.innerException()));
  }
}

// A connection that ends before a full header, on a freshly opened connection, is never resent for
// any of these methods, GET included. The following call opens one new connection and sends the
// same body.
TEST_F(ApiClientTest, AConnectionDroppedBeforeTheAnswerIsNeverSentAgain) {
  using Behaviour = FakeResponse::Behaviour;
  Json model = Json::object();
  model["action"] = "reject";
  for (const char* method : {"GET", "POST", "PATCH"}) {
    for (const Behaviour drop : {Behaviour::dropBeforeHeaders, Behaviour::dropMidHeaders}) {
      // The trace names the drop by its enum value, cast to int.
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
      // The bodies match, so the failed attempt had sent its whole body before the drop.
      EXPECT_EQ(server.requests()[1].body, server.requests()[0].body);
    }
  }
}

TEST_F(ApiClientTest, ChunkedCloseDelimitedAndRedirectedAnswersArriveWhole) {
  FakeResponse chunked = FakeResponse::json(200, "");
  chunked.headers.emplace_back("Transfer-Encoding", "chunked");
  // The chunk extension ";x=y" and the trailer field after the zero chunk are not part of the
  // body: 4 bytes "[1,2" plus 2 bytes ",3" give "[1,2,3".
  chunked.body = "4;x=y\r\n[1,2\r\n2\r\n,3\r\n0\r\nX-Trailer: t\r\n\r\n";
  server.enqueue(chunked);
  auto response = invoke({});
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.bodyBytes, "[1,2,3");

  FakeResponse closeDelimited = FakeResponse::json(500, R"({"errorMessage":"no length"})");
  // This answer carries no length and ends only when the server closes, yet it arrives whole
  // together with its 500 status.
  closeDelimited.behaviour = FakeResponse::Behaviour::closeDelimited;
  server.enqueue(closeDelimited);
  response = invoke({});
  EXPECT_EQ(response.statusCode, 500);
  EXPECT_EQ(response.bodyBytes, R"({"errorMessage":"no length"})");

  // A 303 after a POST goes on as a GET without the body; a 307 keeps method and body.
  server.clearRequests();
  server.enqueue({303, "", {{"Location", "/v1/elsewhere?x=1"}}, ""});
  server.enqueue({307, "", {{"Location", server.baseUrl() + "/v1/final"}}, ""});
  // POST, then a 303 turns it into a body-less GET of /v1/elsewhere?x=1, then the 307 keeps that
  // GET for /v1/final: three requests in all.
  response = invoke({.method = "POST", .body = RequestBody::fromJson(Json::array({1})), .contentType = "application/json"});
  EXPECT_EQ(response.statusCode, 200);
  ASSERT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(server.requests()[1].method, "GET");
  EXPECT_EQ(server.requests()[1].target, "/v1/elsewhere?x=1");
  EXPECT_EQ(server.requests()[1].body, "");
  EXPECT_EQ(server.requests()[2].method, "GET");
  EXPECT_EQ(server.requests()[2].target, "/v1/final");
  server.clearRequests();
  // A 308 keeps both the PATCH method and its body, unlike the 303 above.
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
  // A second fake server listens on another port, which makes it a different origin.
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
      // On the same origin both secret headers are repeated after the redirect; on another origin
      // neither is sent.
      EXPECT_EQ(target.lastRequest().header(name), sameOrigin ? std::optional<std::string>(value) : std::nullopt)
          << name;
    }
  }
}

// A peer that never ends its header line is cut off instead of buffered without end.
TEST_F(ApiClientTest, AnEndlessHeaderLineFailsTheAnswer) {
  // The 200 KiB value exceeds the 64 KiB per-line bound checked in
  // AnswerHeadsAreBoundedAndUnfolded.
  server.enqueue({200, "", {{"X-Long", std::string(200 * 1024, 'a')}}, "{}"});
  EXPECT_EQ(failure({}).messageText(), "HTTP connection failed: GET /things");
}

// Nothing that could end a header line, and so add a header or a second request, goes on the wire.
TEST_F(ApiClientTest, LineBreaksInHeadersMethodOrTokenFailUnsent) {
  // CR, LF, CRLF and NUL, each of which could end a header line.
  const std::string breaks[] = {"\r", "\n", "\r\n", std::string(1, '\0')};
  struct Case {
    std::string what;
    HeaderMap headers;
    std::string token;
    std::string innerMessage;
  };
  std::vector<Case> cases;
  for (const std::string& cut : breaks) {
    // Each break is tried in a header value, in a header name and in the bearer token. That gives
    // 12 cases, plus the smuggled request and the four bad names below.
    cases.push_back({"value", {{"X-Note", "a" + cut + "X-Injected: 1"}}, "", "Invalid HTTP header field value"});
    cases.push_back({"name", {{"X-Note" + cut + "X-Injected", "1"}}, "", "Invalid HTTP header field name"});
    cases.push_back({"token", {}, "abc" + cut + "X-Injected: 1", "Invalid HTTP header field value"});
  }
  cases.push_back({"smuggled request", {}, "abc\r\n\r\nGET /smuggled HTTP/1.1\r\nHost: x\r\n\r\n",
                   "Invalid HTTP header field value"});
  // Space, colon, a non-ASCII letter and parentheses are not allowed in a header name.
  for (const char* name : {"X Note", "X:Note", "X-Nöte", "(X)"}) {
    cases.push_back({"name", {{name, "1"}}, "", "Invalid HTTP header field name"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what + ": " + testing::PrintToString(c.headers) + testing::PrintToString(c.token));
    // The token is reset for each case, and since each call names "oAuth2", the token goes into
    // the Authorization header.
    setToken(c.token);
    const ApiException e = failure({.headers = c.headers, .authNames = {"oAuth2"}});
    EXPECT_EQ(e.code(), 400);
    EXPECT_EQ(e.messageText(), "HTTP connection failed: GET /things");
    auto inner = std::dynamic_pointer_cast<const foundation::HttpClientException>(e.innerException());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->message(), c.innerMessage);
  }
  // The method is checked by the exchange itself too.
  for (const std::string& cut : breaks) {
    // This calls sendRequest directly, below ApiClient, with a method containing a break; it must
    // fail as a protocol WireFailure.
    foundation::rest::WireRequest request{.url = QUrl(QString::fromStdString(server.baseUrl() + "/x")),
                                          .method = "GET" + cut + "X-Injected: 1"};
    const auto result = foundation::runSync(foundation::rest::sendRequest(request));
    const auto* failed = std::get_if<foundation::rest::WireFailure>(&result);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, foundation::rest::WireFailure::Kind::protocol);
    EXPECT_EQ(failed->message, "Invalid HTTP method");
  }
  // No connection was ever opened, so every refusal came before any socket was used.
  EXPECT_EQ(server.connectionCount(), 0);
  EXPECT_TRUE(server.requests().empty());

  // Tabs, other symbols and non-ASCII bytes in a value are no line break.
  setToken("a\tb;c=\"d\"\xC3\xA4");
  invoke({.authNames = {"oAuth2"}});
  EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer a\tb;c=\"d\"\xC3\xA4");
}

// The status line and headers of an answer are bounded (100 fields, 256 KiB, 64 KiB a line) however their
// bytes arrive; folded header lines are refused.
TEST_F(ApiClientTest, AnswerHeadsAreBoundedAndUnfolded) {
  // The Content-Length line counts as one of the fields, so answer(100, 8) has exactly 100. Each
  // X-F line carries valueBytes plus about 8 bytes, so five fields make four lines of roughly 60
  // KiB (about 240 KiB, under 256 KiB), and six fields make five (about 300 KiB, over).
  auto answer = [](int fields, std::size_t valueBytes) {
    std::string text = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n";
    for (int i = 1; i < fields; ++i) text += "X-F" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
    return text + "\r\n{}";
  };
  struct Case {
    std::string what;
    std::string raw;
    std::optional<std::string> failure;  // the inner message, nothing for an answer that arrives
  };
  const Case cases[] = {
      {"100 fields", answer(100, 8), std::nullopt},
      {"101 fields", answer(101, 8), "Too many header fields"},
      {"four lines of 60 KiB", answer(5, 60 * 1024), std::nullopt},
      {"five lines of 60 KiB", answer(6, 60 * 1024), "Header too large"},
      {"a line of 100 KiB", answer(2, 100 * 1024), "Header line too long"},
      {"a folded line", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-A: 1\r\n pelmor-version: 9999.9\r\n\r\n{}",
       "Invalid header line (obsolete line folding)"},
      {"a folded line with a tab", "HTTP/1.1 200 OK\r\nX-A: 1\r\n\tmore\r\nContent-Length: 2\r\n\r\n{}",
       "Invalid header line (obsolete line folding)"},
  };
  for (const Case& c : cases) {
    // Byte by byte where that stays quick, else in small pieces.
    for (const std::size_t piece : {std::size_t{0}, c.raw.size() < 4096 ? std::size_t{1} : std::size_t{512}}) {
      SCOPED_TRACE(c.what + " in pieces of " + std::to_string(piece));
      server.enqueue(FakeResponse::rawBytes(c.raw, piece));
      if (!c.failure) {
        const auto response = invoke({});
        EXPECT_EQ(response.statusCode, 200);
        EXPECT_EQ(response.bodyBytes, "{}");
        // An answer within the bounds needs only its status and body checked.
        continue;
      }
      const ApiException e = failure({});
      EXPECT_EQ(e.messageText(), "HTTP connection failed: GET /things");
      auto inner = std::dynamic_pointer_cast<const foundation::HttpClientException>(e.innerException());
      ASSERT_TRUE(inner);
      EXPECT_EQ(inner->message(), *c.failure);
    }
  }
}

// A reset is a socket failure of its own error number; a plain close stays the client's "closed" failure.
TEST_F(ApiClientTest, AResetIsTheSocketFailureOfItsErrorNumber) {
  // A reset is tried for both GET and POST: each raises a SocketException carrying error 104, and
  // each request arrives exactly once.
  for (const char* method : {"GET", "POST"}) {
    SCOPED_TRACE(method);
    server.clearRequests();
    server.enqueue(FakeResponse::withBehaviour(FakeResponse::Behaviour::reset));
    const ApiException e = failure({.path = "/p", .method = method, .contentType = "application/json"});
    EXPECT_EQ(e.code(), 400);
    EXPECT_EQ(e.messageText(), std::string("Socket operation failed: ") + method + " /p");
    auto socket = std::dynamic_pointer_cast<const foundation::SocketException>(e.innerException());
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->message(), "Connection reset by peer");
    EXPECT_EQ(socket->osError(), (foundation::OSError{104, "Connection reset by peer"}));
    EXPECT_EQ(server.requests().size(), 1u);
  }
}

TEST_F(ApiClientTest, PlainHttpGoesToAnHttpProxyInAbsoluteFormHttpsThroughConnect) {
  // Installs the fake server as the application-wide HTTP proxy, and the destructor puts the
  // previous proxy back even when an ASSERT leaves the test early.
  struct ApplicationProxy {
    QNetworkProxy before = QNetworkProxy::applicationProxy();
    explicit ApplicationProxy(const QNetworkProxy& proxy) { QNetworkProxy::setApplicationProxy(proxy); }
    ~ApplicationProxy() { QNetworkProxy::setApplicationProxy(before); }
  } proxied(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.port()));

  client.basePath = "http://api.example.invalid:8080/v1";
  EXPECT_EQ(invoke({.query = {{"q", "a b"}}}).statusCode, 200);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.lastRequest().method, "GET");
  // A plain-HTTP request goes to the proxy in absolute form, query included, with a Host header
  // taken from the URL and its port.
  EXPECT_EQ(server.lastRequest().target, "http://api.example.invalid:8080/v1/things?q=a+b");
  EXPECT_EQ(server.lastRequest().header("Host"), "api.example.invalid:8080");

  // The fake proxy answers CONNECT like any request and refuses the TLS that follows.
  client.basePath = "https://api.example.invalid/v1";
  EXPECT_EQ(failure({}).code(), 400);
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.lastRequest().method, "CONNECT");
  // With no port in the https URL, CONNECT names the default port 443.
  EXPECT_EQ(server.lastRequest().target, "api.example.invalid:443");
}

// Idempotent requests share a kept connection; POST and PATCH go on a fresh one, exactly once.
TEST_F(ApiClientTest, ConnectionsAreKeptForIdempotentMethodsOnly) {
  const RequestBody body = RequestBody::fromJson(Json::array({1}));
  for (const char* method : {"GET", "GET", "HEAD", "PUT", "DELETE"}) {
    EXPECT_EQ(invoke({.method = method, .body = body, .contentType = "application/json"}).statusCode, 200);
  }
  EXPECT_EQ(server.requests().size(), 5u);
  // Five idempotent requests share one connection, and no Connection header is sent.
  EXPECT_EQ(server.connectionCount(), 1);
  EXPECT_FALSE(server.lastRequest().header("Connection"));

  for (const char* method : {"POST", "PATCH"}) {
    SCOPED_TRACE(method);
    const int connections = server.connectionCount();
    server.clearRequests();
    EXPECT_EQ(invoke({.method = method, .body = body, .contentType = "application/json"}).statusCode, 200);
    EXPECT_EQ(server.connectionCount(), connections + 1);
    // Unanswered on its fresh connection: never sent again.
    server.enqueue(FakeResponse::withBehaviour(FakeResponse::Behaviour::dropBeforeHeaders));
    // A drop on the POST's own fresh connection fails the call: one more connection, and after
    // clearRequests only the successful and the failed request are recorded.
    EXPECT_EQ(failure({.method = method, .body = body, .contentType = "application/json"}).messageText(),
              std::string("HTTP connection failed: ") + method + " /things");
    EXPECT_EQ(server.connectionCount(), connections + 2);
    EXPECT_EQ(server.requests().size(), 2u);
  }

  // The kept connections close with their client.
  const int open = server.openConnectionCount();
  {
    wd_api_v1::ApiClient other;
    other.basePath = client.basePath;
    foundation::runSync(other.invokeAPI("/x", "GET", {}, {}, {}, {}, std::nullopt, {}));
    // While the other client is alive, its kept connection adds one open connection.
    EXPECT_EQ(server.openConnectionCount(), open + 1);
  }
  // qWaitFor waits for the server to see the close, which can come after the client's destructor
  // has run.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnectionCount() == open; }));
}

// A reused connection that ends unanswered, or is answered 408 (the server's own end of an idle
// connection), has not served the request: an idempotent one goes once more on a fresh connection.
TEST_F(ApiClientTest, AReusedConnectionClosedUnansweredIsTriedOnceMoreOnAFreshOne) {
  using Behaviour = FakeResponse::Behaviour;
  const RequestBody body = RequestBody::fromJson(Json::array({1}));
  // A 408 with Connection: close, like a server ending an idle connection.
  FakeResponse timedOut = FakeResponse::text(408, "idle too long");
  timedOut.headers.emplace_back("Connection", "close");
  struct Case {
    std::string what;
    FakeResponse end;
    std::string reportedAs;  // the failure once the fresh connection ends the same way
  };
  const Case cases[] = {
      {"closed", FakeResponse::withBehaviour(Behaviour::dropBeforeHeaders),
       "Connection closed before full header was received"},
      {"reset", FakeResponse::withBehaviour(Behaviour::reset), "Connection reset by peer"},
      {"408", timedOut, ""}};
  for (const Case& c : cases) {
    for (const char* method : {"GET", "PUT"}) {
      SCOPED_TRACE(std::string(method) + " " + c.what);
      // A plain GET leaves a kept connection, so the request after it, and the enqueued end, meet
      // that reused connection.
      invoke({});  // leaves a kept connection
      server.clearRequests();
      const int connections = server.connectionCount();
      server.enqueue(c.end);
      const auto response = invoke({.method = method, .body = body, .contentType = "application/json"});
      EXPECT_EQ(response.statusCode, 200);
      ASSERT_EQ(server.requests().size(), 2u);
      EXPECT_EQ(server.requests()[1].method, method);
      EXPECT_EQ(server.requests()[1].body, server.requests()[0].body);
      // The retry opened exactly one new connection and resent the same method and body.
      EXPECT_EQ(server.connectionCount(), connections + 1);

      // Once more only: when the fresh connection ends the same way, that is the outcome.
      server.clearRequests();
      // Two ends are queued: one for the reused connection and one for the fresh retry.
      server.enqueue(c.end);
      server.enqueue(c.end);
      // For 408 the second 408 becomes the answer itself; reportedAs is empty for it and is not
      // read.
      if (c.end.status == 408) {
        EXPECT_EQ(invoke({.method = method, .body = body, .contentType = "application/json"}).statusCode, 408);
      } else {
        const ApiException e = failure({.method = method, .body = body, .contentType = "application/json"});
        EXPECT_EQ(e.code(), 400);
        const auto inner = std::dynamic_pointer_cast<const foundation::Exception>(e.innerException());
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->message(), c.reportedAs);
      }
      EXPECT_EQ(server.requests().size(), 2u);
    }
  }
  // A POST goes on a fresh connection: its 408 is its answer, its reset is reported and it is not sent again.
  server.clearRequests();
  server.enqueue(timedOut);
  EXPECT_EQ(invoke({.method = "POST", .body = body, .contentType = "application/json"}).statusCode, 408);
  // The POST's 408 is returned as its answer, with no retry.
  EXPECT_EQ(server.requests().size(), 1u);
  invoke({});  // leaves a kept connection
  server.clearRequests();
  server.enqueue(FakeResponse::withBehaviour(Behaviour::reset));
  const ApiException reset = failure({.method = "POST", .body = body, .contentType = "application/json"});
  EXPECT_EQ(reset.messageText(), "Socket operation failed: POST /things");
  // The POST met the reset and was reported; it was not resent.
  EXPECT_EQ(server.requests().size(), 1u);
}

// What the server sent unasked on a kept connection, or its end, waits in the kernel while the program is
// busy: such a connection is closed, and the next request gets its own answer on a fresh one.
TEST_F(ApiClientTest, AKeptConnectionWithUnaskedBytesOrItsEndIsNotReused) {
  // Each answer echoes its request's target, so a stale answer would show up as a wrong body.
  server.setHandler([](const test_support::RecordedRequest& request) {
    return FakeResponse::text(200, request.target);
  });
  struct Case {
    std::string what;
    std::string bytes;
    bool thenClose;
  };
  const Case cases[] = {
      {"an unasked answer", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nstale", false},
      {"a 408 as the server ends an idle connection",
       "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", true},
      {"a byte", "x", false},
      {"the end alone", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(invoke({.path = "/first"}).bodyBytes, "/v1/first");
    const int connections = server.connectionCount();
    // While the client is idle, the server pushes the case's bytes onto the kept connection and,
    // when thenClose is set, closes it; the ASSERT stops the case if that fails.
    ASSERT_TRUE(server.sendUnasked(c.bytes, c.thenClose));
    EXPECT_EQ(invoke({.path = "/second"}).bodyBytes, "/v1/second");
    // The second request went on a new connection and got its own answer, not "stale".
    EXPECT_EQ(server.connectionCount(), connections + 1);
    // In step afterwards: the fresh connection serves the next request with its own answer.
    EXPECT_EQ(invoke({.path = "/third"}).bodyBytes, "/v1/third");
    // The third request reuses that fresh connection, so no further connection is opened.
    EXPECT_EQ(server.connectionCount(), connections + 1);
  }
}

// "close" among the Connection tokens ends the connection; an answer framed twice, or with a transfer coding
// other than a single "chunked", is malformed and its connection is closed.
TEST_F(ApiClientTest, ConnectionTokensAndFramingDecideReuse) {
  auto answer = [](const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
  };
  struct Case {
    std::string what;
    std::string raw;
    std::optional<std::string> failure;  // the inner message, nothing for an answer that arrives as "{}"
    bool reused;                         // whether the next request goes on the same connection
  };
  // Connection tokens are comma-separated, matched without regard to case or surrounding spaces,
  // and "close" counts in any field; "x-close" is a different token. An HTTP/1.0 answer with
  // keep-alive is reused, and "Chunked" matches in any case.
  const Case cases[] = {
      {"keep-alive, close", answer("Connection: keep-alive, close\r\nContent-Length: 2\r\n", "{}"), {}, false},
      {"close, keep-alive", answer("Connection: Close , Keep-Alive\r\nContent-Length: 2\r\n", "{}"), {}, false},
      {"close in a second field", answer("Connection: keep-alive\r\nConnection: close\r\nContent-Length: 2\r\n", "{}"),
       {}, false},
      {"a token holding close", answer("Connection: x-close, keep-alive\r\nContent-Length: 2\r\n", "{}"), {}, true},
      {"HTTP/1.0 keep-alive", "HTTP/1.0 200 OK\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\n{}", {}, true},
      {"chunked", answer("Transfer-Encoding: Chunked\r\n", "2\r\n{}\r\n0\r\n\r\n"), {}, true},
      {"both framings", answer("Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", "2\r\n{}\r\n0\r\n\r\n"),
       "Both Content-Length and Transfer-Encoding", false},
      {"xchunkedx", answer("Transfer-Encoding: xchunkedx\r\n", "2\r\n{}\r\n0\r\n\r\n"),
       "Unsupported Transfer-Encoding", false},
      {"chunked, gzip", answer("Transfer-Encoding: chunked, gzip\r\n", "2\r\n{}\r\n0\r\n\r\n"),
       "Unsupported Transfer-Encoding", false},
      {"gzip, chunked", answer("Transfer-Encoding: gzip, chunked\r\n", "2\r\n{}\r\n0\r\n\r\n"),
       "Unsupported Transfer-Encoding", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    invoke({});  // leaves a kept connection
    const int connections = server.connectionCount();
    server.enqueue(FakeResponse::rawBytes(c.raw));
    if (c.failure) {
      const ApiException e = failure({});
      EXPECT_EQ(e.messageText(), "HTTP connection failed: GET /things");
      auto inner = std::dynamic_pointer_cast<const foundation::HttpClientException>(e.innerException());
      ASSERT_TRUE(inner);
      EXPECT_EQ(inner->message(), *c.failure);
    } else {
      EXPECT_EQ(invoke({}).bodyBytes, "{}");
    }
    // The answer under test came on the kept connection, so no new connection was opened for it.
    EXPECT_EQ(server.connectionCount(), connections);
    EXPECT_EQ(invoke({}).statusCode, 200);
    // Only the next request shows whether that connection survived.
    EXPECT_EQ(server.connectionCount(), connections + (c.reused ? 0 : 1));
  }
}

// However many requests start at once, at most six connections go to one origin; the others wait and go
// out in the order they were made, each with its own answer.
TEST_F(ApiClientTest, ParallelRequestsShareSixConnectionsInTurn) {
  // Each answer echoes its target, so every task's result can be matched to its own request.
  constexpr int kCalls = 50;
  server.setHandler([](const test_support::RecordedRequest& request) {
    return FakeResponse::text(200, request.target);
  });
  // While holding, the server keeps requests unanswered until answerOldestHeld releases them one
  // at a time.
  server.setHolding(true);
  std::vector<QCoro::Task<foundation::HttpResponse>> calls;
  for (int i = 0; i < kCalls; ++i) {
    // The fifty tasks are started here and their results are collected only at the end.
    calls.push_back(client.invokeAPI("/n" + std::to_string(i), "GET", {}, {}, {}, {}, std::nullopt, {}));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 6; }, 30000));
  std::set<std::string> first;
  for (const auto& request : server.requests()) first.insert(request.target);
  // A set is used because the first six may arrive on their six connections in any order.
  EXPECT_EQ(first, (std::set<std::string>{"/v1/n0", "/v1/n1", "/v1/n2", "/v1/n3", "/v1/n4", "/v1/n5"}));
  // Each answer frees a connection for the next request in turn.
  for (int next = 6; next < kCalls; ++next) {
    server.answerOldestHeld();
    const auto arrived = static_cast<std::size_t>(next) + 1;
    // After each answer exactly one more request arrives, and it is the next one in creation
    // order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == arrived; }, 30000));
    EXPECT_EQ(server.requests().back().target, "/v1/n" + std::to_string(next));
  }
  server.setHolding(false);
  while (server.heldCount() > 0) server.answerOldestHeld();
  for (int i = 0; i < kCalls; ++i) {
    EXPECT_EQ(foundation::runSync(std::move(calls[static_cast<std::size_t>(i)])).bodyBytes,
              "/v1/n" + std::to_string(i));
  }
  EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(kCalls));
  // The peak and the total are both six, so no connection was replaced along the way.
  EXPECT_EQ(server.mostOpenConnections(), 6);
  EXPECT_EQ(server.connectionCount(), 6);

  // A POST needs a fresh connection: with all six idle, one of them makes room.
  EXPECT_EQ(invoke({.method = "POST", .contentType = "application/json"}).statusCode, 200);
  // The POST got a seventh connection, its own.
  EXPECT_EQ(server.connectionCount(), 7);
}

// Closing the pools (the program ends) fails every request on a connection that waits for its answer and every
// request waiting for a connection, as aborted sockets, and closes the connections; a later request fails the
// same way without connecting.
TEST_F(ApiClientTest, ClosingEveryPoolEndsItsRequestsAndStartsNoOther) {
  // Six of the eight calls are held on connections and two wait for a free one.
  constexpr int kCalls = 8;
  server.setHolding(true);
  std::vector<QCoro::Task<foundation::HttpResponse>> calls;
  for (int i = 0; i < kCalls; ++i) {
    calls.push_back(client.invokeAPI("/n" + std::to_string(i), "GET", {}, {}, {}, {}, std::nullopt, {}));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 6; }, 30000));

  // closeAll is static and acts on every pool, not only on this client's pool.
  foundation::rest::ConnectionPool::closeAll();
  auto expectAborted = [](QCoro::Task<foundation::HttpResponse> call, const std::string& path) {
    try {
      foundation::runSync(std::move(call));
      ADD_FAILURE() << path << " answered";
    } catch (const ApiException& e) {
      EXPECT_EQ(e.messageText(), "Socket operation failed: GET " + path);
      auto socket = std::dynamic_pointer_cast<const foundation::SocketException>(e.innerException());
      ASSERT_TRUE(socket && socket->osError()) << path;
      // Held and waiting calls alike end with the connection-aborted OS error.
      EXPECT_EQ(socket->osError()->code, foundation::OSError::connectionAborted) << path;
    }
  };
  for (int i = 0; i < kCalls; ++i) {
    expectAborted(std::move(calls[static_cast<std::size_t>(i)]), "/n" + std::to_string(i));
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnectionCount() == 0; }, 30000));

  const int connections = server.connectionCount();
  expectAborted(client.invokeAPI("/later", "GET", {}, {}, {}, {}, std::nullopt, {}), "/later");
  // The later call failed the same way without opening a connection, and the two waiting calls
  // were never sent: six requests in all.
  EXPECT_EQ(server.connectionCount(), connections);
  EXPECT_EQ(server.requests().size(), 6u);
}

// No descriptor of a connection, kept or in use, passes to a program started meanwhile.
TEST_F(ApiClientTest, AStartedProgramInheritsNoConnection) {
  invoke({});  // leaves a kept connection
  server.setHolding(true);
  // The held request takes the kept connection; the invoke after it needs a second connection,
  // which is then kept, so two are open, one busy and one idle.
  auto pending = client.invokeAPI("/held", "GET", {}, {}, {}, {}, std::nullopt, {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }, 30000));
  server.setHolding(false);
  invoke({});  // a second connection, kept
  ASSERT_EQ(server.openConnectionCount(), 2);

  QProcess child;
  // The child lists its own descriptors; sockets appear there as "socket:" links, and a "->" is
  // required so that an empty listing cannot pass.
  child.start(QStringLiteral("ls"), {QStringLiteral("-l"), QStringLiteral("/proc/self/fd")});
  ASSERT_TRUE(child.waitForFinished(30000));
  const QString listing = QString::fromLocal8Bit(child.readAllStandardOutput());
  ASSERT_TRUE(listing.contains(QLatin1String("->"))) << listing.toStdString();
  EXPECT_FALSE(listing.contains(QLatin1String("socket:"))) << listing.toStdString();

  server.answerOldestHeld();
  // The held request still completes after the child has run.
  EXPECT_EQ(foundation::runSync(std::move(pending)).statusCode, 200);
}

TEST_F(ApiClientTest, MultipartProgressRisesToTheTotal) {
  std::vector<std::pair<int64_t, int64_t>> progress;
  client.progress = [&](int64_t sent, int64_t total) { progress.emplace_back(sent, total); };
  wd_api_v1::MultipartRequest form;
  form.fields["note"] = "hello";
  // A 300 KiB file makes the upload report progress several times.
  form.files.push_back({"file", "pic.png", "image/png", std::string(300 * 1024, 'x')});
  invoke({.method = "POST", .body = RequestBody::fromMultipart(form), .headers = {{"X-Extra", "1"}},
          .contentType = "multipart/form-data"});

  const auto& sent = server.lastRequest();
  EXPECT_EQ(sent.header("x-extra"), "1");
  EXPECT_TRUE(sent.header("content-type")->starts_with("multipart/form-data; boundary="));
  EXPECT_NE(sent.body.find("name=\"note\"\r\n\r\nhello\r\n"), std::string::npos);
  ASSERT_GT(progress.size(), 2u);
  // Every report carries the full body size as its total, and the sent counts rise strictly until
  // they reach it.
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
  // An empty body serializes to an empty string; the JSON below loses its spaces but keeps the
  // escaped quote and the raw "ü".
  EXPECT_EQ(client.serialize({}), "");
  EXPECT_EQ(foundation::runSync(client.serializeAsync(RequestBody::fromJson(Json::parse(R"({"a": [1, "\"ü"]})")))),
            R"({"a":[1,"\"ü"]})");
}

TEST(ApiExceptionText, FormsByPresentFields) {
  // Without a message the text is just "ApiException", code left out; with one it reads
  // "ApiException <code>: <message>". The inner exception and its OS error follow in parentheses,
  // the stack text comes after a blank line, and what() returns the same text.
  EXPECT_EQ(ApiException(500, std::nullopt).toString(), "ApiException");
  EXPECT_EQ(ApiException(404, "Not found").toString(), "ApiException 404: Not found");
  const auto inner = std::make_shared<foundation::SocketException>("Connection refused", foundation::OSError{111, "Connection refused"});
  EXPECT_EQ(ApiException(400, "Socket operation failed: GET /x", inner, "#0 here").toString(),
            "ApiException 400: Socket operation failed: GET /x (Inner exception: SocketException: Connection refused "
            "(OS Error: Connection refused, errno = 111))\n\n#0 here");
  EXPECT_STREQ(ApiException(404, "Not found").what(), "ApiException 404: Not found");
}

}  // namespace
