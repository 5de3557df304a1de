#pragma once
// The clients and the fixture of the v0 endpoint tests.

#include "support/api_endpoint_fixture.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/api_helper.h"
#include "wd_api_v0/auth/oauth.h"

namespace test_support::v0 {

using ObjectAsTextClient = ObjectAsTextClientOf<wd_api_v0::ApiClient>;
// Answers 204 unless told otherwise.
using RecordingClient = RecordingClientOf<wd_api_v0::ApiClient>;

// The server's address is the base path; the access token is "tok-0".
class EndpointFixture : public EndpointFixtureOf<wd_api_v0::ApiClient> {
 protected:
  EndpointFixture() : EndpointFixtureOf("", "tok-0") {}
};

}  // namespace test_support::v0
