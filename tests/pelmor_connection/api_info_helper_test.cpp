/*
 * Checks the ApiVersion text forms and how ApiInfoHelper decides test and desktop mode from the
 * WD_TEST_RUNNER and WD_DESKTOP_MODE environment variables and from a process-wide override.
 * ScopedEnvironmentVariable sets or removes a variable for one scope, and the fixture clears the
 * override after each test so that no test's choice leaks into the next.
 */
#include "pelmor_connection/api_client/api_info_helper.h"

#include <gtest/gtest.h>

#include "pelmor_connection/api_client/api_version.h"
#include "support/scoped_environment.h"

namespace {

using pelmor_connection::ApiInfoHelper;
using pelmor_connection::ApiVersion;
using test_support::ScopedEnvironmentVariable;

TEST(ApiVersion, NamesAndTextForms) {
  EXPECT_EQ(pelmor_connection::name(ApiVersion::v0), "v0");
  EXPECT_EQ(pelmor_connection::toString(ApiVersion::v1), "ApiVersion.v1");
  EXPECT_EQ(pelmor_connection::apiVersionByName("v1"), ApiVersion::v1);
  // Lookup by name is case-sensitive.
  EXPECT_EQ(pelmor_connection::apiVersionByName("V1"), std::nullopt);
  EXPECT_LT(static_cast<int>(ApiVersion::v0), static_cast<int>(ApiVersion::v1));
}

class ApiInfoHelperTest : public testing::Test {
 protected:
  void TearDown() override { ApiInfoHelper::setDesktopOverride(std::nullopt); }
};

TEST_F(ApiInfoHelperTest, UnderTheTestRunnerIsNeverDesktop) {
  EXPECT_TRUE(ApiInfoHelper::isTest());  // the test runner sets WD_TEST_RUNNER for every test executable
  ScopedEnvironmentVariable desktopMode("WD_DESKTOP_MODE", "1");
  // Under the test runner, desktop mode stays off even with WD_DESKTOP_MODE set.
  EXPECT_FALSE(ApiInfoHelper::isDesktop());
}

TEST_F(ApiInfoHelperTest, OffTheTestRunnerTheDesktopModeDecides) {
  ScopedEnvironmentVariable runner("WD_TEST_RUNNER", std::nullopt);
  EXPECT_FALSE(ApiInfoHelper::isTest());
  {
    ScopedEnvironmentVariable desktopMode("WD_DESKTOP_MODE", "1");
    EXPECT_TRUE(ApiInfoHelper::isDesktop());
  }
  // Only the value "1" turns desktop mode on; "0", "true" and an unset variable leave it off.
  for (std::optional<std::string> mode :
       {std::optional<std::string>("0"), std::optional<std::string>("true"), std::optional<std::string>()}) {
    ScopedEnvironmentVariable desktopMode("WD_DESKTOP_MODE", mode);
    EXPECT_FALSE(ApiInfoHelper::isDesktop()) << mode.value_or("(unset)");  // this is not Windows
  }
}

TEST_F(ApiInfoHelperTest, TheOverrideWinsOverEverything) {
  ApiInfoHelper::setDesktopOverride(true);
  EXPECT_TRUE(ApiInfoHelper::isDesktop());
  {
    ScopedEnvironmentVariable runner("WD_TEST_RUNNER", std::nullopt);
    ScopedEnvironmentVariable desktopMode("WD_DESKTOP_MODE", "1");
    // An override of false beats an environment that would otherwise give desktop mode.
    ApiInfoHelper::setDesktopOverride(false);
    EXPECT_FALSE(ApiInfoHelper::isDesktop());
  }
  // Clearing the override returns the decision to the environment, which under the test runner
  // says not desktop.
  ApiInfoHelper::setDesktopOverride(std::nullopt);
  EXPECT_FALSE(ApiInfoHelper::isDesktop());
}

}  // namespace
