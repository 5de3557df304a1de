/*
 * Tests ScopesBloc, which decides from stored scope lists, keyed by licence and user, whether a
 * Right is granted, and which reads and writes its state through a state store. The fixture
 * registers a PelmorConnection and a LogInBloc in the service locator, seeded with licence "L1"
 * and user "U7", so stored scopes sit under "L1U7". The API version set on the located
 * SorvaneApiClient picks whether the v0 or v1 scope-name table maps a right to a scope name. Each
 * test seeds the "ScopesBloc" record before building the bloc, because construction reads it.
 * Unreadable records show up as reasons in the recording crash reporter.
 */
#include "vidarivoz/scopes/scopes_bloc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/recording_crash_reporter.h"

namespace {

using foundation::Json;
using pelmor_connection::ApiVersion;
using pelmor_connection::Right;
using vidarivoz::ScopesBloc;
using vidarivoz::ScopesState;

class ScopesBlocTest : public ::testing::Test {
 protected:
  ScopesBlocTest() {
    pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    auto& locator = foundation::ServiceLocator::instance();
    connection = std::make_shared<pelmor_connection::PelmorConnection>([](std::string) {},
                                                                       [] { return std::string("L1"); });
    locator.registerSingleton<pelmor_connection::PelmorConnection>(connection);
    client = locator.get<pelmor_connection::SorvaneApiClient>();
    client->setApiVersion(ApiVersion::v1);
    // Seeds licence L1 and user U7, which together give the key "L1U7" that the scope maps use
    // below.
    store->seed("LogInBloc",
                Json{{"isProcessing", false}, {"license", "L1"}, {"user", "U7"}, {"refreshToken", nullptr}});
    login = std::make_shared<vidarivoz::LogInBloc>(store, nullptr, [](vidarivoz::FirmPickEvent) {});
    locator.registerSingleton<vidarivoz::LogInBloc>(login);
    // Lets events posted while LogInBloc is built run before any test reads its state.
    QCoreApplication::processEvents();
  }
  ~ScopesBlocTest() override {
    // Drops the registered singletons so the next test registers fresh ones.
    foundation::ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  std::string v1Name(Right right) const { return connection->scopeNamesV1().at(right); }
  std::string v0Name(Right right) const { return connection->scopeNamesV0().at(right); }

  static Json scope(const std::string& value, bool authorized) {
    return Json{{"value", value}, {"authorized", authorized}};
  }

  // With nullopt, no ScopesBloc record is seeded, and the bloc starts from the initial state.
  std::unique_ptr<ScopesBloc> make(std::optional<Json> usersScopesMap) {
    if (usersScopesMap) {
      store->seed("ScopesBloc",
                  Json{{"usersScopesMap", *usersScopesMap}, {"additionalAddressSetting", nullptr}});
    }
    return std::make_unique<ScopesBloc>(store);
  }

  void setUser(const std::string& user) {
    login->add(vidarivoz::SetUser{user});
    QCoreApplication::processEvents();
  }

  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
  // Members are initialised before the constructor body runs, so the reporter is installed before
  // any bloc reads the store.
  std::shared_ptr<vidarivoz_test::RecordingCrashReporter> crashes =
      vidarivoz_test::RecordingCrashReporter::install();
  std::shared_ptr<pelmor_connection::PelmorConnection> connection;
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
  std::shared_ptr<vidarivoz::LogInBloc> login;
};

// With no stored scopes, every right is granted under both API versions.
TEST_F(ScopesBlocTest, WithoutStoredScopesEveryRightIsGranted) {
  const auto bloc = make(std::nullopt);
  EXPECT_EQ(bloc->state(), ScopesState::initial());
  for (const ApiVersion version : {ApiVersion::v1, ApiVersion::v0}) {
    client->setApiVersion(version);
    for (const auto& [right, name] : pelmor_connection::rightNames)
      EXPECT_TRUE(bloc->checkScope(right)) << name;
  }
}

TEST_F(ScopesBlocTest, TheScopesOfTheLicenceAndUserDecide) {
  const auto bloc = make(Json{{"L1U7", {scope(v1Name(Right::projectRead), false)}}});
  EXPECT_FALSE(bloc->checkScope(Right::projectRead));
  EXPECT_TRUE(bloc->checkScope(Right::documentRead)) << "no stored scope for it";
  ASSERT_EQ(bloc->getScopes().size(), 1u);

  // User U8 makes the key "L1U8", which has no stored scopes, so the denial under "L1U7" no longer
  // applies.
  setUser("U8");
  EXPECT_TRUE(bloc->checkScope(Right::projectRead));
  EXPECT_TRUE(bloc->getScopes().empty());
}

TEST_F(ScopesBlocTest, TheFirstScopeOfTheNameDecides) {
  for (const bool first : {false, true}) {
    const std::string name = v1Name(Right::addressRead);
    // The first entry with the right's name decides; the later duplicate with the opposite value
    // and the unrelated "other" entry are ignored.
    const auto bloc = make(Json{{"L1U7", {scope("other", !first), scope(name, first), scope(name, !first)}}});
    EXPECT_EQ(bloc->checkScope(Right::addressRead), first);
  }
}

TEST_F(ScopesBlocTest, TheRightIsLookedUpUnderTheScopeNameOfTheVersionInUse) {
  ASSERT_NE(v0Name(Right::documentRead), v1Name(Right::documentRead));
  const auto bloc = make(
      Json{{"L1U7", {scope(v1Name(Right::documentRead), true), scope(v0Name(Right::documentRead), false)}}});
  EXPECT_TRUE(bloc->checkScope(Right::documentRead));
  // The v1 name is authorized and the v0 name is not, so switching the version flips the answer.
  client->setApiVersion(ApiVersion::v0);  // as the log-out does
  EXPECT_FALSE(bloc->checkScope(Right::documentRead));
}

// Every known scope is stored as denied. Under v0, rights without a scope name
// (communicationSystem, loggedTimeTrackingRead) are still granted; under v1 communicationSystem
// has a name and is denied.
TEST_F(ScopesBlocTest, ARightWithoutScopeNameInTheVersionInUseIsGranted) {
  client->setApiVersion(ApiVersion::v0);
  ASSERT_FALSE(connection->getScopeName(Right::communicationSystem));
  Json everythingDenied = Json::array();
  for (const auto& [right, name] : connection->scopeNamesV1()) everythingDenied.push_back(scope(name, false));
  for (const auto& [right, name] : connection->scopeNamesV0()) everythingDenied.push_back(scope(name, false));
  const auto bloc = make(Json{{"L1U7", everythingDenied}});
  EXPECT_TRUE(bloc->checkScope(Right::communicationSystem));
  EXPECT_TRUE(bloc->checkScope(Right::loggedTimeTrackingRead));
  EXPECT_FALSE(bloc->checkScope(Right::projectRead)) << "a right with a scope name is denied";
  client->setApiVersion(ApiVersion::v1);
  ASSERT_TRUE(connection->getScopeName(Right::communicationSystem));
  EXPECT_FALSE(bloc->checkScope(Right::communicationSystem)) << "v1 names a scope for it";
}

TEST_F(ScopesBlocTest, TheRecordReadsBackAndAnUnreadableOneGivesTheInitialState) {
  const Json whole = Json::parse(R"({"usersScopesMap": {"L1U7": [{"value": "b", "authorized": true}],
                                                        "A": [{"value": "a", "authorized": false}]},
                                     "additionalAddressSetting": true})");
  store->seed("ScopesBloc", whole);
  {
    const ScopesBloc bloc(store);
    EXPECT_EQ(bloc.state().usersScopesMap().size(), 2u);
    EXPECT_EQ(bloc.state().usersScopesMap()[0].first, "L1U7") << "in the order read";
    EXPECT_EQ(bloc.state().additionalAddressSetting(), true);
    // The bloc writes the record back identical to what it read, and reading it reports no crash.
    EXPECT_EQ(store->record("ScopesBloc")->dump(), whole.dump());
    EXPECT_TRUE(crashes->reasons.empty());
  }
  struct Case {
    const char* name;
    const char* stored;
    bool readable;
  };
  // A missing or null setting is readable. A wrong type, a missing map or a missing "authorized"
  // makes the record unreadable, which gives one crash report and the initial state.
  const std::vector<Case> cases = {
      {"setting missing", R"({"usersScopesMap": {}})", true},
      {"setting null", R"({"usersScopesMap": {"K": []}, "additionalAddressSetting": null})", true},
      {"map an array", R"({"usersScopesMap": [], "additionalAddressSetting": null})", false},
      {"map missing", R"({"additionalAddressSetting": true})", false},
      {"scope without authorized", R"({"usersScopesMap": {"K": [{"value": "a"}]}})", false},
      {"authorized a text", R"({"usersScopesMap": {"K": [{"value": "a", "authorized": "yes"}]}})", false},
      {"scopes no array", R"({"usersScopesMap": {"K": {"value": "a", "authorized": true}}})", false},
      {"setting a text", R"({"usersScopesMap": {}, "additionalAddressSetting": "true"})", false},
      {"no object", R"([])", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    crashes->reasons.clear();
    store->seed("ScopesBloc", Json::parse(c.stored));
    const ScopesBloc bloc(store);
    EXPECT_EQ(crashes->reasons.size(), c.readable ? 0u : 1u);
    if (!c.readable) {
      EXPECT_EQ(bloc.state(), ScopesState::initial());
    }
  }
}

TEST_F(ScopesBlocTest, OnlyTheSettingEventChangesTheState) {
  const auto bloc = make(Json{{"L1U7", {scope("a", true)}}});
  std::vector<ScopesState> states;
  const auto subscription = bloc->listen([&](const ScopesState& s) { states.push_back(s); });
  // SetScopes and the repeated true setting add no states; only the changes to true and then to
  // nullopt are emitted, two in all.
  bloc->add(vidarivoz::SetScopes{});
  bloc->add(vidarivoz::SetAdditionalAddressSetting{true});
  bloc->add(vidarivoz::SetAdditionalAddressSetting{true});
  bloc->add(vidarivoz::SetAdditionalAddressSetting{std::nullopt});
  // Lets the added events be handled before the collected states are checked.
  QCoreApplication::processEvents();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].additionalAddressSetting(), true);
  EXPECT_EQ(states[1].additionalAddressSetting(), std::nullopt);
  EXPECT_EQ(states[1].usersScopesMap(), bloc->state().usersScopesMap());
  EXPECT_EQ(vidarivoz::SetAdditionalAddressSetting{false}.toString(),
            "ScopesEvent.setAdditionalAddressSetting(additionalAddressSetting: false)");
}

}  // namespace
