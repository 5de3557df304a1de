// The sign-in flow: the log-in sequence, the credential check and the employee list, against the fake
// server and a recording host platform.

#include "wd_desktop/login_page/log_in_page_bloc.h"

#include <gtest/gtest.h>

#include <set>

#include "pelmor_connection/api_client/i_api_exception.h"
#include "sign_in_fixture.h"
#include "vidarivoz/error_dialog_watch.h"
#include "wd_desktop/login_page/users_bloc.h"

namespace {

using namespace std::chrono_literals;
using login_page_tests::employeeList;
using wd_desktop::LogInPageBloc;
using wd_desktop::LogInPageState;
using wd_desktop::OnLogIn;

// Drives LogInPageBloc and UsersBloc through the SignInTest fixture's fake server, recording host
// and clock, and checks what each sign-in attempt sends, starts and ends. Each test registers the
// stored user and company with registerHolders, builds a bloc through make or services(), feeds it
// events with add and then waits with QTest::qWaitFor until a recorded effect appears: a home page
// opened, a processing flag pushed, a request counted. The flags vector collects the isProcessing
// value of each state the listener receives, so a sequence such as {true, false} shows an attempt
// began and then gave the flag back. Each wait is bounded by kWaitMs, five seconds of real time.
constexpr int kWaitMs = 5000;

// Turns a recorded failure into the API error code it carries, so a test can compare it with the
// HTTP status it set; an exception of any other type gives -1, which matches neither 401 nor 500.
int apiCode(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const pelmor_connection::IApiException& e) {
    return static_cast<int>(e.apiException().code());
  } catch (...) {
    return -1;
  }
}

// Stores the awaited answer in *out; out must stay valid for as long as the coroutine can resume,
// which answerOf ensures by keeping both in one scope while it waits.
QCoro::Task<> keep(QCoro::Task<bool> task, std::optional<bool>* out) { *out = co_await std::move(task); }

// The task's answer, waited for without a nested event loop.
bool answerOf(QCoro::Task<bool> task) {
  std::optional<bool> out;
  auto running = keep(std::move(task), &out);
  // qWaitFor spins the event loop so the awaited task can finish; after kWaitMs without an answer
  // the expectation fails.
  EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, kWaitMs));
  // A timeout gives false, so a test expecting true fails there as well.
  return out.value_or(false);
}

class LogInPageBlocTest : public login_page_tests::SignInTest {
 protected:
  // Subscribes before any event is added, so flags holds every processing state from the first one
  // on; the subscription is kept in a member so the listener stays attached while the test runs.
  std::unique_ptr<LogInPageBloc> make() {
    auto bloc = std::make_unique<LogInPageBloc>(services());
    subscription = bloc->listen([this](const LogInPageState& s) { flags.push_back(s.isProcessing()); });
    return bloc;
  }

  // Processing flags in the order the bloc emitted them; tests compare the whole sequence, not
  // just the last value.
  std::vector<bool> flags;
  foundation::Subscription subscription;
};

TEST_F(LogInPageBlocTest, ASuccessfulLogInStartsTheHostAndOpensTheHomePage) {
  registerHolders("MEIER", "Firma B", {"Firma A", "Firma B"});
  auto bloc = make();
  bloc->add(OnLogIn{"geheim"});
  // The home page opening marks the end of a successful attempt; the checks below read what was
  // sent on the way there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));

  const auto sent = checks();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].license, "L-100");
  EXPECT_EQ(sent[0].user, "MEIER");
  EXPECT_EQ(sent[0].pass, "geheim");
  const auto& load = client->socketConnection->tokenLoad();
  EXPECT_EQ(load.user, "MEIER");
  EXPECT_EQ(load.license, "L-100");
  EXPECT_EQ(load.pass, "geheim");
  ASSERT_EQ(host->starts.size(), 1u);
  // The expected arguments carry the password in capitals and the company as 2 for Firma B, the
  // second of the two offered companies.
  EXPECT_EQ(host->starts[0].arguments(),
            (std::vector<std::u16string>{u"/Benutzer:MEIER", u"/Passwort:GEHEIM", u"/Firma:2", u"/Mode:SILENT"}));
  EXPECT_EQ(watchdogsStarted, 1);
  const auto texts = host->sentTexts();
  // The check message must have been sent and the close message never; the close request belongs
  // to a host that is not ready, as a later test shows.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "SB MSG CHECK AFTER LOGIN@0"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "SB MSG CLOSE KRO@0"), texts.end());
  settle();
  EXPECT_EQ(flags, std::vector<bool>{true}) << "the flag stays true after success";
  EXPECT_TRUE(failures.empty());
}

TEST_F(LogInPageBlocTest, NothingHappensWithoutUserOrCompany) {
  struct Case {
    const char* name;
    std::string user;
    std::string firm;
  };
  for (const Case& c : {Case{"no user", "", "Firma A"}, Case{"no company", "MEIER", ""}}) {
    SCOPED_TRACE(c.name);
    registerHolders(c.user, c.firm);
    auto bloc = make();
    bloc->add(OnLogIn{"geheim"});
    // Lets any request the event might have started run out, so the empty checks below mean
    // nothing was sent, not merely nothing yet.
    settleRequests();
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(checks().empty());
    EXPECT_TRUE(host->starts.empty());
    EXPECT_TRUE(failures.empty());
    // The bloc is dropped and the holders unregistered before the next case registers its own, so
    // the two cases share no state.
    bloc.reset();
    unregisterHolders();
  }
}

TEST_F(LogInPageBlocTest, ARefusedCredentialCheckShowsItsDialogAndDoesNotLogOut) {
  // With realFailureHandler set, the refusal is expected to reach a real error dialog, which
  // dialogs records.
  realFailureHandler = true;
  vidarivoz_test::ErrorDialogWatch dialogs;
  registerHolders("MEIER", "Firma A", {"Firma A"});
  // A refresh token is set so the test can see it survive; a log-out clears it, as the
  // employee-list test below shows.
  client->refreshToken = "rt-1";
  verifyStatus = 401;
  auto bloc = make();
  bloc->add(OnLogIn{"falsch"});
  // Two flags mean the attempt began and then handed the processing flag back after the refusal.
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.size() == 2; }, kWaitMs));

  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  ASSERT_EQ(checks().size(), 1u);
  EXPECT_EQ(checks()[0].pass, "falsch");
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(client->refreshToken, "rt-1") << "not logged out";
  // The API version stays v1; the unauthorised employee list further down drops it to v0.
  EXPECT_EQ(client->apiVersion(), pelmor_connection::ApiVersion::v1);
  EXPECT_TRUE(host->starts.empty());
  EXPECT_EQ(homePagesOpened, 0);
}

TEST_F(LogInPageBlocTest, IsCredentialsOkNeverFailsAndSendsAnEmptyPassword) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  auto bloc = make();
  // An empty password is still sent to the check, and the fake server accepts it.
  EXPECT_TRUE(answerOf(bloc->isCredentialsOk("L-100", "MEIER", "")));
  EXPECT_EQ(checks().back().pass, "");
  // Both a refusal and a server error come back as false, not as a thrown failure; each is
  // reported once, with its status as the API code and the second flag set.
  for (const int status : {401, 500}) {
    SCOPED_TRACE(status);
    failures.clear();
    verifyStatus = status;
    EXPECT_FALSE(answerOf(bloc->isCredentialsOk("L-100", "MEIER", "x")));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(apiCode(failures[0].first), status);
    EXPECT_TRUE(failures[0].second) << "handled as on the login page";
  }
}

TEST_F(LogInPageBlocTest, AHostWhoseWindowNeverOpensReturnsTheFlagAfterFiveSeconds) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  // With no value the host window never opens, so the start has to give up on its own time limit.
  host->windowOpensAfter.reset();
  auto bloc = make();
  const auto before = clock->elapsed();
  bloc->add(OnLogIn{"geheim"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.size() == 2; }, kWaitMs));
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  // The bounds pin the give-up to the five-second limit: at least 5000 ms and less than 6000 ms on
  // the fixture's clock.
  EXPECT_GE(clock->elapsed() - before, 5000ms);
  EXPECT_LT(clock->elapsed() - before, 6000ms);
  EXPECT_EQ(host->starts.size(), 1u);
  // No watchdog is started for a host whose window never appeared.
  EXPECT_EQ(watchdogsStarted, 0);
  EXPECT_EQ(homePagesOpened, 0);
}

TEST_F(LogInPageBlocTest, AHostThatIsNotReadyIsAskedToClose) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  // The first synchronisation and the check after login are answered; the initialisation question is
  // answered with neither busy nor initialised.
  host->replies = {1, 1, 0};
  auto bloc = make();
  bloc->add(OnLogIn{"geheim"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.size() == 2; }, kWaitMs));
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  const auto texts = host->sentTexts();
  ASSERT_FALSE(texts.empty());
  // The close request is the last text sent, after the readiness question got neither busy nor
  // initialised.
  EXPECT_EQ(texts.back(), "SB MSG CLOSE KRO@0");
  // A watchdog is started here even though the home page never opens, unlike the host whose window
  // never appeared.
  EXPECT_EQ(watchdogsStarted, 1);
  EXPECT_EQ(homePagesOpened, 0);
}

// One sign-in, one host process: a log-in while one runs starts nothing, and the attempt after a host
// whose window did not appear in time waits for that host when it signs in as the same employee with the
// same password and company; another one ends that host's process and starts its own.
TEST_F(LogInPageBlocTest, ALogInWhileOneRunsStartsNothing) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  host->windowOpensAfter = 7000ms;  // after the start's limit
  auto bloc = make();
  bloc->add(OnLogIn{"eins"});
  // Added straight after the first; it is dropped while the first attempt runs, so only "eins"
  // reaches the credential check.
  bloc->add(OnLogIn{"zwei"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.size() == 2; }, kWaitMs));
  // Settling after the two flags makes sure the dropped "zwei" does not start later either.
  settle();
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  ASSERT_EQ(checks().size(), 1u);
  EXPECT_EQ(checks()[0].pass, "eins");
  EXPECT_EQ(host->starts.size(), 1u);

  bloc->add(OnLogIn{"eins"});  // the first host's window appears during this attempt
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));
  // The repeated attempt checks the credentials again but waits for the host still starting from
  // the first attempt, since user, password and company match.
  EXPECT_EQ(checks().size(), 2u);
  EXPECT_EQ(host->starts.size(), 1u) << "no second host process";
}

TEST_F(LogInPageBlocTest, AnAttemptAsAnotherEmployeeEndsTheEarlierAttemptsHost) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  // The first host's window never opens, so its process stays running when the next attempt
  // starts.
  host->windowOpensAfter.reset();
  auto bloc = make();
  bloc->add(OnLogIn{"geheim"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.size() == 2; }, kWaitMs));

  // Switching the stored user to ADMIN makes the next attempt sign in as a different employee than
  // the running host.
  logIn->add(vidarivoz::LogInEvent{vidarivoz::SetUser{"ADMIN"}});
  settle();
  // The next host gets its own process id and window name, and its window opens at once.
  host->processId = 0xBEEF;
  host->windowName = u"IPC_WNDbeef";
  host->windowOpensAfter = 0ms;
  bloc->add(OnLogIn{"geheim"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));
  ASSERT_EQ(host->starts.size(), 2u);
  EXPECT_EQ(host->starts[1].arguments().front(), u"/Benutzer:ADMIN");
  // Only the process id the first start received is ended.
  EXPECT_EQ(host->ended, std::vector<std::uint32_t>{0x1A2B});
  EXPECT_EQ(host->running, std::set<std::uint32_t>{0xBEEF}) << "one host process, the signed-in employee's";
}

TEST_F(LogInPageBlocTest, TextFormsHideThePassword) {
  EXPECT_EQ(foundation::eventText(wd_desktop::LogInPageEvent{OnLogIn{"geheim"}}),
            "LogInPageEvent.onLogIn(pass: ***)");
  EXPECT_EQ(foundation::eventText(wd_desktop::LogInPageEvent{wd_desktop::SetIsProcessing{true}}),
            "LogInPageEvent.setIsProcessing(isProcessing: true)");
  EXPECT_EQ(LogInPageState::initial().toString(), "LogInPageState(isProcessing: false)");
  EXPECT_EQ(foundation::eventText(wd_desktop::UsersEvent{wd_desktop::SetPass{"geheim"}}),
            "UsersEvent.setPass(pass: ***)");
  EXPECT_EQ(foundation::eventText(wd_desktop::UsersEvent{wd_desktop::GetUsersList{}}),
            "UsersEvent.getUsersList()");
  const wd_desktop::UsersState state(employeeList({"ANNA"}), "geheim");
  // The state's text form must not contain the password.
  EXPECT_EQ(state.toString().find("geheim"), std::string::npos);
  // Equality takes the password into account: a different pass makes the states unequal, while
  // equal lists and passwords compare equal.
  EXPECT_NE(state, state.copyWith({.pass = "x"}));
  EXPECT_EQ(state, wd_desktop::UsersState(employeeList({"ANNA"}), "geheim"));
}

TEST_F(LogInPageBlocTest, TheEmployeeListIsFetchedOnce) {
  // Empty holders: the employee list is fetched with no stored user or company.
  registerHolders("", "");
  offeredEmployees = {"ADMIN", "MEIER"};
  wd_desktop::UsersBloc users(services());
  users.add(wd_desktop::SetPass{"abc"});
  // SetPass is added before the list arrives; the typed pass must survive the list's arrival.
  ASSERT_TRUE(QTest::qWaitFor([&] { return users.state().employees().count() == 2; }, kWaitMs));
  EXPECT_EQ(users.state().pass(), "abc");
  settleRequests();
  // One request in all: neither the pass change nor the list's arrival fetched again.
  EXPECT_EQ(requestsTo("/v1/employees"), 1);
}

// The same 401 that the credential check shows is a log-out when the employee list gets it.
TEST_F(LogInPageBlocTest, AnUnauthorizedEmployeeListLogsOutAndLeavesTheListEmpty) {
  realFailureHandler = true;
  vidarivoz_test::ErrorDialogWatch dialogs;
  registerHolders("MEIER", "Firma A", {"Firma A"});
  client->refreshToken = "rt-1";
  // Makes the fake server give the employee list the unauthorised answer described above.
  unauthorized = true;
  wd_desktop::UsersBloc users(services());
  // The log-out shows up as the client's API version falling back to v0.
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->apiVersion() == pelmor_connection::ApiVersion::v0; }, kWaitMs));
  settle();
  EXPECT_EQ(client->refreshToken, "");
  // No dialog here, unlike the refused credential check.
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(users.state(), wd_desktop::UsersState::initial());
  settleRequests();
  EXPECT_EQ(requestsTo("/v1/employees"), 1) << "an unauthorised answer is not asked again";
}

// A host that is not up yet or loses the connection: the list is asked for again, silently, until it comes.
TEST_F(LogInPageBlocTest, AMissingEmployeeListIsAskedForAgainSilentlyUntilItComes) {
  using test_support::HostAnswer;
  // Three ways the list can fail: a body cut after 40 bytes followed by a dropped connection, a
  // 500 answer, and a host timeout.
  const std::vector<std::pair<const char*, HostAnswer>> brokenAnswers = {
      {"connection dropped while answering",
       HostAnswer::json(200, R"({"employees":[{"key":"X"}],"count":1,"totalCount":1})").cutAfter(40).thenDrop()},
      {"server error", HostAnswer::json(500, R"({"errorMessage":"starting","errorCode":null})")},
      {"host gives up", HostAnswer::timeout()},
  };
  registerHolders("", "");
  offeredEmployees = {"ADMIN", "MEIER"};
  int asked = 0;
  for (const auto& [name, broken] : brokenAnswers) {
    SCOPED_TRACE(name);
    failures.clear();
    asked = 0;
    // The first two requests get the broken answer and the third the fixture's normal one, so each
    // case needs exactly three requests.
    hostServer.route("GET", "/v1/employees", [&, broken](const test_support::HostRequest& request) {
      return ++asked <= 2 ? broken : answer(request);
    });
    auto withClock = services();
    // The fixture's clock is handed to the bloc so its pauses between retries run on that clock.
    withClock.clock = clock;
    wd_desktop::UsersBloc users(withClock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return users.state().employees().count() == 2; }, kWaitMs));
    EXPECT_EQ(asked, 3);
    // Two requests fail, but only the first failure is reported, and with the second flag false.
    ASSERT_EQ(failures.size(), 1u) << "only the first failure is shown";
    EXPECT_FALSE(failures[0].second);
    settleRequests();
    EXPECT_EQ(asked, 3) << "no request once the list is there";
  }
}

TEST_F(LogInPageBlocTest, TheEmployeeListIsAskedForAgainAfterEachPauseWhileTheHolderLives) {
  registerHolders("", "");
  // Every request for the list is answered with 500, so the bloc keeps pausing and retrying.
  hostServer.route("GET", "/v1/employees",
                   test_support::HostAnswer::json(500, R"({"errorMessage":"down","errorCode":null})"));
  auto manual = std::make_shared<test_support::FakeClock>();
  // Delays on this clock end only when advance is called, so the test decides when each retry may
  // run.
  manual->setAutoAdvance(false);
  auto withClock = services();
  withClock.clock = manual;
  withClock.retryDelay = 2s;
  auto users = std::make_unique<wd_desktop::UsersBloc>(withClock);
  // After the first failure exactly one pause is pending.
  ASSERT_TRUE(QTest::qWaitFor([&] { return failures.size() == 1 && manual->pendingDelays() == 1; }, kWaitMs));
  // 1999 ms is one short of the 2 s retry delay, so no second request yet; the following 1 ms ends
  // the pause.
  manual->advance(1999ms);
  settleRequests();
  EXPECT_EQ(requestsTo("/v1/employees"), 1);
  manual->advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("/v1/employees") == 2 && manual->pendingDelays() == 1; }, kWaitMs));
  EXPECT_EQ(failures.size(), 1u) << "the second failure passes silently";

  // Destroying the bloc must end its pending pause: an hour of clock time later no third request
  // is sent.
  users.reset();
  manual->advance(1h);
  settleRequests();
  EXPECT_EQ(requestsTo("/v1/employees"), 2) << "the ended holder asks no more";
}

}  // namespace
