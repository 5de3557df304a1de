// The company-list fetch, the pick and the start-up check, against a fake server behind a real
// PelmorConnection.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTest>
#include <nlohmann/json.hpp>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "support/signed_in_client.h"
#include "support/fake_clock.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_http_server.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/error_dialog_watch.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/firm_pick/firm_pick_test_states.h"
#include "vidarivoz/recording_crash_reporter.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace {

using namespace std::chrono_literals;
using foundation::Json;
using pelmor_connection::ApiVersion;
using test_support::FakeResponse;
using vidarivoz::FirmPickBloc;
using vidarivoz::FirmPickModel;
using vidarivoz::FirmPickState;
using vidarivoz_test::firms;
using vidarivoz_test::stateOf;

// A v1 company list answer.
FakeResponse companies(std::vector<std::pair<const char*, bool>> entries) {
  // Each pair becomes a companyName and companyDataReadyToUse entry, and count and totalCount are
  // both set to the list length.
  Json list = Json::array();
  for (const auto& [name, ready] : entries)
    list.push_back({{"companyName", name}, {"companyDataReadyToUse", ready}});
  return FakeResponse::json(
      200, Json{{"companies", list}, {"count", list.size()}, {"totalCount", list.size()}}.dump());
}

// Only the status varies between failures, so the tests below pick the bloc's reaction through the
// status alone.
FakeResponse failing(int status) {
  return FakeResponse::json(status, R"({"errorMessage":"failed","errorCode":null})");
}

class FirmPickHandlersTest : public ::testing::Test {
 protected:
  FirmPickHandlersTest() {
    // The destructor sets the override back to nullopt, so this setting lasts only as long as one
    // fixture.
    pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    auto& locator = foundation::ServiceLocator::instance();
    // The client is taken from the locator only after this registration; both callbacks given here
    // do nothing that the tests check.
    locator.registerSingleton<pelmor_connection::PelmorConnection>(
        std::make_shared<pelmor_connection::PelmorConnection>([](std::string) {},
                                                              [] { return std::string("L1"); }));
    client = locator.get<pelmor_connection::SorvaneApiClient>();
    // Sends every request to the fake server, so server.requests() sees all of them.
    client->setBasePath(server.baseUrl());
    signIn();
    // Every log-out sets API v0.
    client->onApiVersionChanged = [this](ApiVersion v) {
      // Only switches to v0 are counted, so the v1 switch made by signIn() does not count as a
      // log-out.
      if (v == ApiVersion::v0) ++logOuts;
    };
    // VersionCubit and LogInBloc use the same store as the bloc under test. This LogInBloc
    // discards every FirmPickEvent it sends, so its events never reach the bloc under test.
    locator.registerSingleton<vidarivoz::VersionCubit>(
        std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("2023.52")));
    locator.registerSingleton<vidarivoz::LogInBloc>(
        std::make_shared<vidarivoz::LogInBloc>(store, nullptr, [](vidarivoz::FirmPickEvent) {}));
    // One pass of the event loop handles whatever the constructions above queued before any test
    // begins.
    QCoreApplication::processEvents();
    // Requests beyond the enqueued answers get a 500 failure from this handler. In the last test,
    // for example, the refetch after the check is answered here.
    server.setHandler([](const test_support::RecordedRequest&) { return failing(500); });
  }
  ~FirmPickHandlersTest() override {
    // The bloc is destroyed first, while the services registered in the locator still exist.
    bloc.reset();
    foundation::ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // API v1 and a valid token: requests go out without a token refresh.
  void signIn() {
    client->setApiVersion(ApiVersion::v1);
    test_support::markSignedIn(*client);
  }

  FirmPickBloc& make(std::optional<FirmPickState> stored = std::nullopt) {
    if (stored) store->seed("FirmPickBloc", stored->toJson());
    // Reassigning bloc destroys the previous one. The fake clock lets retry pauses finish without
    // real waiting and records their total in elapsed().
    bloc = std::make_unique<FirmPickBloc>(store, nullptr, clock, [this](vidarivoz::LogInEvent event) {
      // Events sent toward the login side are stored as text and compared with the expected event
      // strings.
      toLogIn.push_back(foundation::eventText(event));
    });
    // The subscription is replaced together with the bloc, but states is never cleared, so it
    // collects across make() calls within one test.
    subscription = bloc->listen([this](const FirmPickState& s) { states.push_back(s); });
    return *bloc;
  }

  // Runs the event loop until the company list was asked for that often, the holder has stopped
  // processing and no delay is pending.
  void settle(std::size_t requests) {
    // All three conditions must hold, so a retry that is scheduled but has not run yet keeps the
    // wait going. Failing after 10 s prints the request count.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          QCoreApplication::processEvents();
          return companyRequests() >= requests && !bloc->state().isProcessing() &&
                 clock->pendingDelays() == 0;
        },
        10000))
        << companyRequests() << " requests";
    // A final pass runs anything queued in the same turn that ended the wait.
    QCoreApplication::processEvents();
  }

  std::size_t companyRequests() const {
    std::size_t n = 0;
    // Only the company list path is counted, so other requests the client sends do not affect the
    // totals.
    for (const auto& r : server.requests()) n += r.path() == "/v1/companies" ? 1 : 0;
    return n;
  }

  test_support::FakeHttpServer server;
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
  std::shared_ptr<vidarivoz_test::RecordingCrashReporter> crashes =
      vidarivoz_test::RecordingCrashReporter::install();
  // Mounts a window for the whole test, and on destruction closes any dialog still shown.
  vidarivoz_test::ErrorDialogWatch dialogs;
  std::shared_ptr<pelmor_connection::SorvaneApiClient> client;
  std::unique_ptr<FirmPickBloc> bloc;
  foundation::Subscription subscription;
  std::vector<FirmPickState> states;
  std::vector<std::string> toLogIn;
  // Raised by the onApiVersionChanged callback set in the constructor.
  int logOuts = 0;
};

// GetFirms marks processing, then the Pick is handled while the request is in flight, and then the
// answer replaces the list but keeps firm B. That makes at least three states.
TEST_F(FirmPickHandlersTest, GetFirmsReplacesTheListAndKeepsAPickMadeWhileItWaits) {
  auto& holder = make(stateOf({{"Old", true}}, "Old"));
  server.enqueue(companies({{"A", true}, {"B", false}}));
  holder.add(vidarivoz::GetFirms{});
  holder.add(vidarivoz::Pick{"B"});
  // The pick clears isProcessing while the request still waits: wait for the answer's state.
  ASSERT_TRUE(QTest::qWaitFor([&] { return states.size() >= 3; }, 10000));
  EXPECT_EQ(holder.state(), stateOf({{"A", true}, {"B", false}}, "B")) << holder.state().toString();
  // The query asks only for the two fields the bloc reads; %2C is the URL-encoded comma.
  EXPECT_EQ(server.lastRequest().query(), "fields=companyName%2CcompanyDataReadyToUse");
  ASSERT_GE(states.size(), 2u);
  EXPECT_TRUE(states[0].isProcessing());
  EXPECT_EQ(states[1], stateOf({{"Old", true}}, "B")) << "the pick lands while the request waits";
  // No pause ran, because the first request succeeded.
  EXPECT_EQ(clock->elapsed(), 0ms);
}

TEST_F(FirmPickHandlersTest, AFailedGetFirmsEmptiesTheListAfterOneAttempt) {
  struct Case {
    int status;
    bool dialog;
  };
  // With 502 the failure stays quiet, and with 500 a dialog is shown. In both cases the list is
  // emptied, the firm is kept and no second request goes out.
  for (const Case c : {Case{502, false}, Case{500, true}}) {
    SCOPED_TRACE(c.status);
    auto& holder = make(stateOf({{"A", true}}, "A"));
    // Drops the previous case's requests, so companyRequests() counts only this case.
    server.clearRequests();
    server.enqueue(failing(c.status));
    holder.add(vidarivoz::GetFirms{});
    settle(1);
    EXPECT_EQ(holder.state(), stateOf({}, "A"));
    EXPECT_EQ(companyRequests(), 1u) << "no retry";
    EXPECT_EQ(dialogs.shown().size(), c.dialog ? 1u : 0u);
    // Closing the dialog here keeps the dialog count of the next case from including this one.
    dialogs.closeAll();
  }
}

TEST_F(FirmPickHandlersTest, VerifyFirmChecksThatTheStoredCompanyIsListedAndReady) {
  struct Case {
    const char* stored;
    bool valid;
  };
  // A is listed and ready, B is listed but not ready, and X is not listed, so only A passes. The
  // others end with an empty firm and one crash reason.
  for (const Case c : {Case{"A", true}, Case{"B", false}, Case{"X", false}}) {
    SCOPED_TRACE(c.stored);
    toLogIn.clear();
    crashes->reasons.clear();
    server.clearRequests();
    auto& holder = make(stateOf({{"A", true}, {"B", false}}, c.stored));
    server.enqueue(companies({{"A", true}, {"B", false}}));
    // The first answer is the one checked; the second answers the refetch that follows the check,
    // which is why the final list includes C.
    server.enqueue(companies({{"A", true}, {"B", false}, {"C", true}}));
    holder.add(vidarivoz::VerifyFirm{});
    settle(2);
    // The verdict reaches the login side as one event, and isTokenOK stays true because the list
    // did arrive.
    const std::string finished = std::string("LogInEvent.verifyFirmFinished(isFirmValid: ") +
                                 (c.valid ? "true" : "false") + ", isTokenOK: true)";
    EXPECT_EQ(toLogIn, std::vector<std::string>{finished});
    EXPECT_EQ(companyRequests(), 2u) << "the list is fetched again";
    EXPECT_EQ(holder.state(), stateOf({{"A", true}, {"B", false}, {"C", true}}, c.valid ? c.stored : ""));
    EXPECT_EQ(crashes->reasons.size(), c.valid ? 0u : 1u);
    // A check that receives a list never logs out, whatever its verdict.
    EXPECT_EQ(logOuts, 0);
  }
}

TEST_F(FirmPickHandlersTest, VerifyFirmWithoutCompaniesKeepsTheStateAndClearsTheToken) {
  struct Case {
    const char* name;
    FakeResponse answer;
    int logOuts;
  };
  // With 401 the client logs out once and a one-second pause follows; an empty list counts as a
  // failure without a log-out. In both cases the state is kept and two events go to the login
  // side: the negative verdict and a cleared refresh token.
  const std::vector<Case> cases = {{"401", failing(401), 1}, {"empty list", companies({}), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    toLogIn.clear();
    server.clearRequests();
    signIn();  // again after the log-out of the previous case
    logOuts = 0;
    // The clock is shared by both cases, so elapsed time is measured from this reading.
    const auto elapsed = clock->elapsed();
    auto& holder = make(stateOf({{"A", true}}, "A"));
    server.enqueue(c.answer);
    holder.add(vidarivoz::VerifyFirm{});
    settle(1);
    EXPECT_EQ(companyRequests(), 1u) << "no retry";
    EXPECT_EQ(holder.state(), stateOf({{"A", true}}, "A"));
    EXPECT_EQ(toLogIn,
              (std::vector<std::string>{"LogInEvent.verifyFirmFinished(isFirmValid: false, isTokenOK: false)",
                                        "LogInEvent.setRefreshToken(refreshToken: null)"}));
    EXPECT_EQ(logOuts, c.logOuts);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(clock->elapsed() - elapsed, c.logOuts == 1 ? 1000ms : 0ms) << "the pause after a failure";
  }
}

// Three 502 answers each cost one second, giving 3000 ms on the clock. The fourth request gets the
// list, and the fifth is the refetch after the check.
TEST_F(FirmPickHandlersTest, VerifyFirmRetriesSilentlyEverySecondUntilTheFirstAnswer) {
  auto& holder = make(stateOf({}, "A"));
  for (int i = 0; i < 3; ++i) server.enqueue(failing(502));
  server.enqueue(companies({{"A", true}}));
  server.enqueue(companies({{"A", true}}));
  holder.add(vidarivoz::VerifyFirm{});
  settle(5);
  EXPECT_EQ(companyRequests(), 5u) << "three failures, the answer, then the fetch after the check";
  EXPECT_EQ(clock->elapsed(), 3000ms);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(toLogIn,
            std::vector<std::string>{"LogInEvent.verifyFirmFinished(isFirmValid: true, isTokenOK: true)"});
  EXPECT_EQ(holder.state(), stateOf({{"A", true}}, "A"));
}

// With connectivity none, no request leaves, but attempts stay paced one second apart, so the
// clock moves in whole seconds.
TEST_F(FirmPickHandlersTest, VerifyFirmRetriesSilentlyWhileOfflineAndEndsWithTheFirstAnswer) {
  using pelmor_connection::ConnectivityResult;
  using pelmor_connection::ConnectivityService;
  auto source = std::make_shared<test_support::FakeConnectivitySource>(ConnectivityResult::none);
  auto& locator = foundation::ServiceLocator::instance();
  // Swapping in this connectivity service puts the network state under the test's control through
  // source.
  locator.unregister<ConnectivityService>();
  locator.registerSingleton<ConnectivityService>(std::make_shared<ConnectivityService>(
      [](bool) {}, pelmor_connection::ConnectivityServiceSettings{.source = source}));

  auto& holder = make(stateOf({}, "A"));
  server.enqueue(companies({{"A", true}}));
  server.enqueue(companies({{"A", true}}));
  holder.add(vidarivoz::VerifyFirm{});
  // Waits for at least three paced attempts before going online.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock->elapsed() >= 3000ms; }, 10000));
  EXPECT_EQ(companyRequests(), 0u) << "no request leaves while offline";
  EXPECT_TRUE(holder.state().isProcessing());
  EXPECT_EQ(clock->elapsed() % 1000ms, 0ms) << "one attempt a second";

  // Going online lets the next attempt send. The check and the refetch then use the two enqueued
  // lists.
  source->change(ConnectivityResult::wifi);
  settle(2);
  EXPECT_EQ(companyRequests(), 2u) << "the first answer ends the retries; then the list is fetched again";
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(toLogIn,
            std::vector<std::string>{"LogInEvent.verifyFirmFinished(isFirmValid: true, isTokenOK: true)"});
  EXPECT_EQ(holder.state(), stateOf({{"A", true}}, "A"));
}

// The 500 shows a dialog and is retried, the second request gets the list, and the third is the
// refetch, so three requests in all.
TEST_F(FirmPickHandlersTest, AnyOtherFailureShowsItsDialogOnEachAttemptAndIsRetried) {
  auto& holder = make(stateOf({}, "A"));
  server.enqueue(failing(500));
  server.enqueue(companies({{"A", true}}));
  holder.add(vidarivoz::VerifyFirm{});
  settle(3);
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(companyRequests(), 3u);
  EXPECT_EQ(toLogIn,
            std::vector<std::string>{"LogInEvent.verifyFirmFinished(isFirmValid: true, isTokenOK: true)"});
}

}  // namespace
