/*
 * Checks that building a SettingsBloc with apiClientBasePathSetter() hands the stored override of
 * the running flavour, prod here, to the SorvaneApiClient registered in the ServiceLocator. The
 * fixture registers a fresh client on construction and resets the locator on destruction.
 */
#include "vidarivoz/settings/api_client_base_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/build_settings.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/in_memory_state_store.h"

namespace {

using foundation::Json;
using pelmor_connection::SorvaneApiClient;

// The overrides end in the build's configured API domain suffix.
const std::string kSuffix = foundation::buildSettings::apiDomainSuffix;

// The base paths of the four clients, in a fixed order for comparison.
std::vector<std::string> basePaths(const SorvaneApiClient& client) {
  return {client.refreshingApiClientV0->basePath, client.refreshingApiClientV1->basePath,
          client.plainApiClientV0->basePath, client.plainApiClientV1->basePath};
}

Json storedSettings(Json prodOverride, Json devOverride = nullptr) {
  return Json{{"keepLogIn", true},         {"themeMode", "system"},           {"language", "defaultLanguage"},
              {"reportCrash", true},       {"prodApiOverride", prodOverride}, {"localApiOverride", nullptr},
              {"tstApiOverride", nullptr}, {"devApiOverride", devOverride}};
}

class ApiClientBasePathTest : public ::testing::Test {
 protected:
  ApiClientBasePathTest() { locator.registerSingleton<SorvaneApiClient>(client); }
  ~ApiClientBasePathTest() override { locator.reset(); }

  foundation::ServiceLocator& locator = foundation::ServiceLocator::instance();
  std::shared_ptr<SorvaneApiClient> client =
      std::make_shared<SorvaneApiClient>(pelmor_connection::SorvaneApiClientCallbacks{});
  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
};

// An override ending in /v1/ is cut back to the bare address for the v0 clients, and gets /v1 with
// no trailing slash for the v1 clients.
TEST_F(ApiClientBasePathTest, TheProdOverrideReachesTheRegisteredClient) {
  const std::string bare = "https://tenant" + kSuffix;
  store->seed("SettingsBloc", storedSettings(bare + "/v1/"));
  vidarivoz::SettingsBloc bloc(store, vidarivoz::apiClientBasePathSetter());
  EXPECT_EQ(basePaths(*client), (std::vector<std::string>{bare, bare + "/v1", bare, bare + "/v1"}));
}

// Neither a missing record nor an override set only for dev changes the built-in paths, because
// only the prod override applies in this flavour.
TEST_F(ApiClientBasePathTest, WithoutTheRunningFlavoursOverrideTheClientKeepsItsAddresses) {
  const auto builtIn = basePaths(*client);
  for (const Json& stored : {Json(nullptr), storedSettings(nullptr, "https://dev" + kSuffix)}) {
    auto seeded = std::make_shared<test_support::InMemoryStateStore>();
    if (!stored.is_null()) seeded->seed("SettingsBloc", stored);
    vidarivoz::SettingsBloc bloc(seeded, vidarivoz::apiClientBasePathSetter());
    EXPECT_EQ(basePaths(*client), builtIn);
  }
}

}  // namespace
