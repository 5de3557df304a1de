/*
 * Tests LogInBloc on an in-memory store, with a real SorvaneApiClient and a VersionCubit
 * registered in the service locator. make() builds each bloc, subscribes to its states and records
 * every FirmPickEvent it sends together with the bloc's state at that moment. It then drains the
 * event loop once so the start-up events are handled, and send() does the same after adding an
 * event. The tests cover restoring and writing the four-key record, clearing a left-over
 * processing flag, what LogOut does to the client and the host version, the follow-ups after the
 * company check, and text forms that mask the refresh token.
 */
#include "vidarivoz/login/log_in_bloc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/fake_clock.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/recording_crash_reporter.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace {

using foundation::Json;
using pelmor_connection::ApiVersion;
using pelmor_connection::SorvaneApiClient;
using test_support::InMemoryStateStore;
using vidarivoz::LogInBloc;
using vidarivoz::LogInEvent;
using vidarivoz::LogInState;

// Must never appear in crash reasons and is shown only as *** in text forms.
constexpr const char* kToken = "rt-7f3a-secret";

// All four keys are valid by default; callers change isProcessing or the token, including setting
// it to null.
Json storedLogin(bool isProcessing = false, Json refreshToken = kToken) {
  return Json{
      {"isProcessing", isProcessing}, {"license", "L-100"}, {"user", "EMP1"}, {"refreshToken", refreshToken}};
}

// License and user match storedLogin, so only the flag and the token vary between expected states.
LogInState stateOf(bool isProcessing, std::optional<std::string> refreshToken) {
  return LogInState(
      {.isProcessing = isProcessing, .license = "L-100", .user = "EMP1", .refreshToken = refreshToken});
}

std::string eventName(const vidarivoz::FirmPickEvent& event) { return foundation::eventText(event); }

class LogInBlocTest : public ::testing::Test {
 protected:
  // Both services are registered before any bloc is built; the last fixture test removes the
  // client to show construction depends on it.
  LogInBlocTest() {
    locator.registerSingleton<SorvaneApiClient>(client);
    locator.registerSingleton<vidarivoz::VersionCubit>(versions);
  }
  ~LogInBlocTest() override { locator.reset(); }

  // Built with the stored record, the start-up events handled.
  std::unique_ptr<LogInBloc> make() {
    auto bloc = std::make_unique<LogInBloc>(store, nullptr, [this](vidarivoz::FirmPickEvent event) {
      firmPickEvents.push_back(eventName(event));
      // watch is the bloc being built, so this captures its state at the moment the event is sent.
      // It shows, for example, whether isProcessing was already cleared before verifyFirm.
      statesAtFirmPick.push_back(watch->state());
    });
    states = bloc->listen([this](const LogInState& s) { emitted.push_back(s); });
    // Set before handle() runs the start-up events, so the firm-pick callback has a bloc to read.
    watch = bloc.get();
    handle();
    return bloc;
  }

  void send(LogInBloc& bloc, LogInEvent event) {
    bloc.add(std::move(event));
    handle();
  }

  static void handle() { QCoreApplication::processEvents(); }

  foundation::ServiceLocator& locator = foundation::ServiceLocator::instance();
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::vector<ApiVersion> versionsTold;
  // Uses the fake clock, so token expiry is set and compared in test time. Every version change is
  // appended to versionsTold.
  std::shared_ptr<SorvaneApiClient> client = std::make_shared<SorvaneApiClient>(
      pelmor_connection::SorvaneApiClientCallbacks{
          .onApiVersionChanged = [this](ApiVersion v) { versionsTold.push_back(v); }},
      pelmor_connection::SorvaneApiClientSettings{.clock = clock});
  std::shared_ptr<InMemoryStateStore> store = std::make_shared<InMemoryStateStore>();
  std::shared_ptr<vidarivoz::VersionCubit> versions =
      std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("2023.52"));
  std::shared_ptr<vidarivoz_test::RecordingCrashReporter> crashes =
      vidarivoz_test::RecordingCrashReporter::install();
  std::vector<std::string> firmPickEvents;
  std::vector<LogInState> statesAtFirmPick;
  std::vector<LogInState> emitted;
  foundation::Subscription states;
  // Every loop sets this to null after destroying its bloc, so the callback never keeps a pointer
  // to a destroyed bloc.
  const LogInBloc* watch = nullptr;
};

TEST_F(LogInBlocTest, RestoresTheRecordAndHandsTheRefreshTokenToTheClient) {
  struct Case {
    const char* name;
    std::optional<Json> stored;
    LogInState expected;
    std::string clientToken;
    bool reported;
  };
  const auto without = [](const char* key) {
    Json r = storedLogin();
    r.erase(key);
    return r;
  };
  const auto with = [](const char* key, Json value) {
    Json r = storedLogin();
    r[key] = std::move(value);
    return r;
  };
  // A null or missing token still restores the other keys. A wrongly typed or missing other key, a
  // wrongly typed token, or a non-object record falls back to the initial state with one report.
  const std::vector<Case> cases = {
      {"no record", std::nullopt, LogInState::initial(), "", false},
      {"all keys", storedLogin(), stateOf(false, kToken), kToken, false},
      {"refresh token null", storedLogin(false, nullptr), stateOf(false, std::nullopt), "", false},
      {"refresh token missing", without("refreshToken"), stateOf(false, std::nullopt), "", false},
      {"user a number", with("user", 5), LogInState::initial(), "", true},
      {"license missing", without("license"), LogInState::initial(), "", true},
      {"isProcessing not a flag", with("isProcessing", "yes"), LogInState::initial(), "", true},
      {"refresh token a number", with("refreshToken", 3), LogInState::initial(), "", true},
      {"no object", Json::array(), LogInState::initial(), "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<InMemoryStateStore>();
    crashes = vidarivoz_test::RecordingCrashReporter::install();
    // The left-over value shows that the restored token overwrites the client's, or that it is
    // emptied when there is none.
    client->refreshToken = "left over";
    if (c.stored) store->seed("LogInBloc", *c.stored);
    auto bloc = make();
    EXPECT_EQ(bloc->state(), c.expected);
    EXPECT_EQ(client->refreshToken, c.clientToken);
    EXPECT_EQ(crashes->reasons.size(), c.reported ? 1u : 0u);
    // No report may contain the token text.
    for (const auto& reason : crashes->reasons) EXPECT_EQ(reason.find(kToken), std::string::npos);
    // The resulting state is written back even when it is the initial fallback.
    EXPECT_EQ(store->record("LogInBloc"), c.expected.toJson());
    bloc.reset();
    watch = nullptr;
  }
}

TEST_F(LogInBlocTest, TheRecordHoldsExactlyTheFourKeysInOrderAndReadsBack) {
  const LogInState state = stateOf(true, kToken);
  const Json record = LogInBloc::toJson(state);
  EXPECT_EQ(record, Json::parse(R"({"isProcessing": true, "license": "L-100", "user": "EMP1",
                                    "refreshToken": "rt-7f3a-secret"})"));
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  // The expected order is not alphabetical, so this check depends on Json keeping keys in
  // insertion order.
  EXPECT_EQ(keys, (std::vector<std::string>{"isProcessing", "license", "user", "refreshToken"}));
  EXPECT_EQ(LogInBloc::fromJson(record), state);
  // The initial state has no token, and it is written as null.
  EXPECT_TRUE(LogInBloc::toJson(LogInState::initial())["refreshToken"].is_null());

  // After a run of events the holder has written only its own record, with those four keys.
  auto bloc = make();
  send(*bloc, vidarivoz::SetUser{"ABC"});
  send(*bloc, vidarivoz::SetRefreshToken{"t2"});
  send(*bloc, vidarivoz::LogOut{});
  // Only these two records exist. The cubit's record sits on the same store because this test
  // never replaces it.
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"LogInBloc", "VersionCubit"}));
  // make() had no seeded record, so license is empty. The user set earlier survives LogOut while
  // the token becomes null.
  EXPECT_EQ(store->record("LogInBloc"),
            (Json{{"isProcessing", false}, {"license", ""}, {"user", "ABC"}, {"refreshToken", nullptr}}));
}

// The restored record has isProcessing true. The bloc clears it before sending verifyFirm, which
// gives two writes: one at construction and one for the cleared flag.
TEST_F(LogInBlocTest, AfterHydrateClearsALeftOverProcessingFlagBeforeTheCompanyCheck) {
  store->seed("LogInBloc", storedLogin(true));
  auto bloc = make();
  ASSERT_EQ(firmPickEvents, std::vector<std::string>{"FirmPickEvent.verifyFirm()"});
  EXPECT_FALSE(statesAtFirmPick.front().isProcessing()) << "cleared before the check starts";
  EXPECT_EQ(bloc->state(), stateOf(false, kToken));
  EXPECT_EQ(store->writes("LogInBloc"), 2);
}

// With the flag already false, no state is emitted and nothing is written beyond construction.
TEST_F(LogInBlocTest, AfterHydrateWithoutAProcessingFlagOnlyStartsTheCompanyCheck) {
  store->seed("LogInBloc", storedLogin(false));
  auto bloc = make();
  EXPECT_EQ(firmPickEvents, std::vector<std::string>{"FirmPickEvent.verifyFirm()"});
  EXPECT_TRUE(emitted.empty());
  EXPECT_EQ(store->writes("LogInBloc"), 1) << "only the write at construction";
}

TEST_F(LogInBlocTest, SetUserReplacesOnlyTheUser) {
  store->seed("LogInBloc", storedLogin());
  auto bloc = make();
  send(*bloc, vidarivoz::SetUser{"ABC"});
  EXPECT_EQ(bloc->state(), stateOf(false, kToken).copyWith({.user = "ABC"}));
  EXPECT_EQ(store->record("LogInBloc"), bloc->state().toJson());
}

TEST_F(LogInBlocTest, LogOutClearsTheTokensSetsV0AndResetsTheHostVersion) {
  for (const ApiVersion before : {ApiVersion::v1, ApiVersion::v0}) {
    SCOPED_TRACE(before == ApiVersion::v1 ? "from v1" : "from v0");
    store = std::make_shared<InMemoryStateStore>();
    store->seed("LogInBloc", storedLogin());
    client->setApiVersion(before);
    versions->setVersion("2023.52");
    versionsTold.clear();
    auto bloc = make();
    client->setAccessToken("access");
    // Makes the access token valid for 1800 s (1,800,000,000 µs), so the expiry check after LogOut
    // shows it was moved into the past.
    client->accessTokenExpiry = clock->now().addMicroseconds(1800'000'000);
    ASSERT_EQ(client->refreshToken, kToken);

    send(*bloc, vidarivoz::LogOut{});
    EXPECT_EQ(bloc->state(), stateOf(false, std::nullopt)) << "license and user stay";
    // LogOut sets the host version to 2021.33 even though 2023.52 was set before.
    EXPECT_EQ(versions->state().toString(), "2021.33");
    EXPECT_EQ(client->apiVersion(), ApiVersion::v0);
    EXPECT_EQ(versionsTold, std::vector<ApiVersion>{ApiVersion::v0}) << "told even when already v0";
    EXPECT_EQ(client->refreshToken, "");
    EXPECT_TRUE(client->accessTokenExpiry.isBefore(clock->now()));
    EXPECT_TRUE(store->record("LogInBloc")->at("refreshToken").is_null());
    bloc.reset();
    watch = nullptr;
  }
}

TEST_F(LogInBlocTest, VerifyFirmFinishedAsksForTheCompaniesOrClearsTheToken) {
  struct Case {
    const char* name;
    bool isFirmValid;
    bool isTokenOK;
    std::optional<std::string> token;
    std::vector<std::string> firmPick;
  };
  // When the token is OK, getFirms follows the start-up verifyFirm whether the firm was valid or
  // not. When it is not OK, the refresh token is cleared and no fetch follows.
  const std::vector<Case> cases = {
      {"token ok, firm invalid",
       false,
       true,
       kToken,
       {"FirmPickEvent.verifyFirm()", "FirmPickEvent.getFirms()"}},
      {"token ok, firm valid",
       true,
       true,
       kToken,
       {"FirmPickEvent.verifyFirm()", "FirmPickEvent.getFirms()"}},
      {"token not ok", true, false, std::nullopt, {"FirmPickEvent.verifyFirm()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<InMemoryStateStore>();
    store->seed("LogInBloc", storedLogin(false));
    firmPickEvents.clear();
    auto bloc = make();
    send(*bloc, vidarivoz::VerifyFirmFinished{c.isFirmValid, c.isTokenOK});
    EXPECT_EQ(bloc->state(), stateOf(false, c.token));
    EXPECT_EQ(firmPickEvents, c.firmPick);
    bloc.reset();
    watch = nullptr;
  }
}

TEST_F(LogInBlocTest, SetRefreshTokenWithoutATokenClearsIt) {
  store->seed("LogInBloc", storedLogin());
  auto bloc = make();
  // A SetRefreshToken without a value clears the stored token.
  send(*bloc, vidarivoz::SetRefreshToken{});
  EXPECT_EQ(bloc->state(), stateOf(false, std::nullopt));
}

// Unlike LogOut, these two events leave the state, the write count and the client's token as they
// were.
TEST_F(LogInBlocTest, UserLogOutAndLogInChangeNothingAndWriteNothing) {
  store->seed("LogInBloc", storedLogin());
  auto bloc = make();
  const int writes = store->writes("LogInBloc");
  send(*bloc, vidarivoz::UserLogOut{});
  send(*bloc, vidarivoz::LogIn{});
  EXPECT_EQ(bloc->state(), stateOf(false, kToken));
  EXPECT_EQ(store->writes("LogInBloc"), writes);
  EXPECT_EQ(client->refreshToken, kToken);
}

TEST_F(LogInBlocTest, WithoutARegisteredClientConstructionFails) {
  locator.unregister<SorvaneApiClient>();
  // Building LogInBloc without a registered client throws StateError.
  EXPECT_THROW(LogInBloc(store, nullptr, [](vidarivoz::FirmPickEvent) {}), foundation::StateError);
}

// The token shows only as *** in both the state text and the event text; when there is no token,
// null is shown.
TEST(LogInTextForms, ShowTheFieldsAndNeverTheRefreshToken) {
  const LogInState state({.isProcessing = true, .license = "L-1", .user = "ABC", .refreshToken = kToken});
  EXPECT_EQ(state.toString(), "LogInState(isProcessing: true, license: L-1, user: ABC, refreshToken: ***)");
  EXPECT_EQ(LogInState::initial().toString(),
            "LogInState(isProcessing: false, license: , user: , refreshToken: null)");
  const std::vector<std::pair<LogInEvent, std::string>> events = {
      {vidarivoz::LogOut{}, "LogInEvent.logOut()"},
      {vidarivoz::UserLogOut{}, "LogInEvent.userLogOut()"},
      {vidarivoz::AfterHydrate{}, "LogInEvent.afterHydrate()"},
      {vidarivoz::SetUser{"ABC"}, "LogInEvent.setUser(user: ABC)"},
      {vidarivoz::SetRefreshToken{kToken}, "LogInEvent.setRefreshToken(refreshToken: ***)"},
      {vidarivoz::SetRefreshToken{}, "LogInEvent.setRefreshToken(refreshToken: null)"},
      {vidarivoz::VerifyFirmFinished{false, true},
       "LogInEvent.verifyFirmFinished(isFirmValid: false, isTokenOK: true)"},
      {vidarivoz::LogIn{}, "LogIn()"},
  };
  for (const auto& [event, text] : events) EXPECT_EQ(foundation::eventText(event), text);
  EXPECT_EQ(state, LogInState::fromJson(state.toJson()));
  // Equality includes the refresh token, so states differing only there are unequal.
  EXPECT_NE(state, state.copyWith({.refreshToken = "other"}));
}

}  // namespace
