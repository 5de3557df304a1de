#pragma once
// The clients and the fixture of the endpoint tests.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/api_endpoint_fixture.h"
#include "support/fake_http_server.h"
#include "wd_api_v1/api_client.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/auth/oauth.h"

namespace test_support {

using ObjectAsTextClient = ObjectAsTextClientOf<wd_api_v1::ApiClient>;
using RecordingClient = RecordingClientOf<wd_api_v1::ApiClient>;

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

// The base path is the server's address followed by "/v1"; the access token is "tok-9".
class EndpointFixture : public EndpointFixtureOf<wd_api_v1::ApiClient> {
 protected:
  EndpointFixture() : EndpointFixtureOf("/v1", "tok-9") {}
};

}  // namespace test_support
