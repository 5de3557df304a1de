// The addresses handler: sort texts per version, and its failures.

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "pelmor_connection/resource_handlers/handler_test_fixture.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_addresses_handler.h"

using namespace pelmor_connection;
using test_support::FakeResponse;

namespace handler_tests {
namespace {

using AddressesHandlerTest = HandlerTest;

// Two sorts are used so the versions differ: v0 sends only the first sort's text, and v1 sends
// both.
const std::vector<AddressSort> kSorts{AddressSort::zipCodeAndCityDsc, AddressSort::keyAsc};

TEST_F(AddressesHandlerTest, GetAddressesSendsTheSortTextsOfTheVersion) {
  struct Case {
    ApiVersion version;
    std::string path;
    std::string query;
  };
  // The expected texts come from the converter's own maps, so the test follows any change to the
  // sort texts. v1 joins its two texts with "%2C", the encoded comma the query carries.
  const std::string v0First(AddressSortConverter::_apiV0stringsMap().at(kSorts[0]));
  const std::string v1Both = std::string(AddressSortConverter::_apiV1stringsMap().at(kSorts[0])) + "%2C" +
                             std::string(AddressSortConverter::_apiV1stringsMap().at(kSorts[1]));
  // Both versions ask for limit=5. v0 uses the firms path with the _v2 suffix, and v1 uses the
  // companies path.
  const Case cases[] = {
      {ApiVersion::v0, "/firms/F1/addresses_v2", "limit=5&sort=" + v0First},
      {ApiVersion::v1, "/v1/companies/F1/addresses", "limit=5&sort=" + v1Both},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    server.enqueue(FakeResponse::json(200, R"({"addresses":[],"count":0,"totalCount":4})"));
    const auto list = foundation::runSync(ApiAddressesHandler().getAddresses("F1", kSorts));
    EXPECT_EQ(server.lastRequest().method, "GET");
    EXPECT_EQ(server.lastRequest().path(), c.path);
    EXPECT_EQ(server.lastRequest().query(), c.query) << toString(c.version);
    // The totalCount of 4 is read from the answer body, not counted from the empty address list.
    EXPECT_EQ(list.totalCount(), 4);
  }
}

TEST_F(AddressesHandlerTest, GetAddressesFailures) {
  useVersion(ApiVersion::v0);
  // An empty sort list is rejected with StateError before anything is sent, as the next check
  // confirms.
  EXPECT_TRUE(failsWith<foundation::StateError>(ApiAddressesHandler().getAddresses("F1", {})));
  EXPECT_TRUE(server.requests().empty());
  for (const ApiVersion version : {ApiVersion::v0, ApiVersion::v1}) {
    useVersion(version);
    // An empty 204 answer counts as not implemented. An error status keeps both its code and its
    // body text in the IApiException.
    server.enqueue(FakeResponse::text(204, ""));
    EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiAddressesHandler().getAddresses("F1", kSorts)));
    server.enqueue(FakeResponse::text(404, "gone"));
    const auto failure = apiFailureOf(ApiAddressesHandler().getAddresses("F1", kSorts));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), 404);
    EXPECT_EQ(failure->messageText(), "gone");
  }
}

}  // namespace
}  // namespace handler_tests
