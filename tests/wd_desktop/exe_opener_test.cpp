// ExeOpener through a recording platform and a fake clock.

#include "wd_desktop/win32/exe_opener.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/run_sync.h"
#include "support/fake_clock.h"
#include "support/recording_host_platform.h"

namespace {

using namespace std::chrono_literals;
using test_support::FakeClock;
using test_support::RecordingHostPlatform;
using wd_desktop::CopyData;
using wd_desktop::ExeOpener;
using wd_desktop::HostCommandLine;
using wd_desktop::SvCardId;

// Short names for the three message kinds ExeOpener exposes, so each expected CopyData below reads
// as kind plus text.
constexpr auto createProcess = ExeOpener::createProcessKind;
constexpr auto activateApp = ExeOpener::activateAppKind;
constexpr auto message = ExeOpener::messageKind;

// Builds an expected value to compare whole against what the recording platform captured. The byte
// lengths checked beside such values are two bytes per UTF-16 unit plus two: the 32-unit sync text
// gives 66, and "ACTIVATE APP " (13 units) gives 28.
CopyData copyData(std::uintptr_t kind, std::u16string text) {
  return CopyData{.kind = kind, .text = std::move(text)};
}

// ExeOpener is used only through static calls, so its state outlives a test; each test begins and
// ends with reset() so that no process id, window or timing carries over.
class ExeOpenerTest : public testing::Test {
 protected:
  void SetUp() override {
    ExeOpener::reset();
    // The platform and clock are set after reset(), so these two are the ones in force for the
    // whole test.
    ExeOpener::setPlatform(platform);
    ExeOpener::setClock(clock);
  }
  void TearDown() override { ExeOpener::reset(); }

  // Drives startKRO to its end synchronously. With the defaults and the fixture's platform it
  // yields true, which startHost relies on.
  bool start(std::string user = "anna", std::string password = "geheim", int companyIndex = 1) {
    return foundation::runSync(ExeOpener::startKRO(std::move(user), std::move(password), companyIndex));
  }
  // Starts a host whose window is open at once, then forgets what the start sent.
  void startHost() {
    ASSERT_TRUE(start());
    // The successful start leaves its sync message and window lookups behind; clearing them makes
    // later counts and sequences cover only the operation under test.
    platform->sent.clear();
    platform->lookups.clear();
  }
  // As at the start of the process, with a new platform whose windows open that long after their start.
  std::shared_ptr<RecordingHostPlatform> freshHost(std::optional<std::chrono::milliseconds> windowOpensAfter) {
    // The new host shares the fixture's clock, so elapsed time keeps adding up across loop cases.
    // After this call the fixture's own platform member is no longer installed, so tests must use
    // the returned host. An empty windowOpensAfter means the window never opens.
    ExeOpener::reset();
    auto host = std::make_shared<RecordingHostPlatform>(clock);
    host->windowOpensAfter = windowOpensAfter;
    ExeOpener::setPlatform(host);
    ExeOpener::setClock(clock);
    return host;
  }
  // Drops the target window of each sent entry so a whole sequence can be compared against a
  // vector of CopyData.
  std::vector<CopyData> sentMessages() const {
    std::vector<CopyData> messages;
    for (const auto& entry : platform->sent) messages.push_back(entry.message);
    return messages;
  }

  // The clock is declared before the platform because the platform's initialiser reads it; members
  // initialise in declaration order, so swapping the two would hand the platform an empty pointer.
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::shared_ptr<RecordingHostPlatform> platform = std::make_shared<RecordingHostPlatform>(clock);
};

// Without a started process every operation returns early: nothing is looked up, nothing is sent,
// the handle stays 0, and the initialisation wait fails at once.
TEST_F(ExeOpenerTest, BeforeAnyStartNothingIsLookedUpOrSent) {
  ExeOpener::runAs();
  ExeOpener::runSv(SvCardId::eFirmendaten);
  ExeOpener::runMv({"A"});
  ExeOpener::showDialog("5");
  ExeOpener::showHelpDialog();
  ExeOpener::kroCheckAfterLogin();
  ExeOpener::closeKro();
  EXPECT_EQ(ExeOpener::getKroHandle(), 0);
  EXPECT_FALSE(foundation::runSync(ExeOpener::waitForKroInitialization()));
  EXPECT_TRUE(platform->lookups.empty());
  EXPECT_TRUE(platform->sent.empty());
}

// The name is the id in lower-case hex with no padding (4660 is 0x1234, and 0 gives a single
// digit). The recording platform's default process id is 0x1A2B, which is why the first lookup
// after start() uses that name.
TEST_F(ExeOpenerTest, TheWindowIsNamedAfterTheProcessIdInLowerCaseHex) {
  EXPECT_EQ(ExeOpener::windowName(0x1A2B), u"IPC_WND1a2b");
  EXPECT_EQ(ExeOpener::windowName(4660), u"IPC_WND1234");
  EXPECT_EQ(ExeOpener::windowName(0), u"IPC_WND0");
  ASSERT_TRUE(start());
  EXPECT_EQ(platform->lookups.front(), u"IPC_WND1a2b");
  EXPECT_EQ(ExeOpener::getKroHandle(), RecordingHostPlatform::windowHandle);
}

// "ß" becomes "SS", so upper-casing is a full Unicode mapping that can lengthen the text, not a
// per-character one. arguments() holds the raw values, while the Windows command line quotes every
// value except the mode.
TEST_F(ExeOpenerTest, TheCommandLineCarriesTheUpperCasedPasswordAndTheUserKeyUnchanged) {
  ASSERT_TRUE(start("AnNa", "gëheim-ß", 3));
  ASSERT_EQ(platform->starts.size(), 1u);
  const HostCommandLine& commandLine = platform->starts.front();
  EXPECT_EQ(commandLine.arguments(), (std::vector<std::u16string>{u"/Benutzer:AnNa", u"/Passwort:GËHEIM-SS",
                                                                  u"/Firma:3", u"/Mode:SILENT"}));
  EXPECT_EQ(commandLine.windowsCommandLine(),
            u"Kro.exe /Benutzer:\"AnNa\" /Passwort:\"GËHEIM-SS\" /Firma:\"3\" /Mode:SILENT");
}

// Inside quotes a trailing backslash is doubled, so it cannot escape the closing quote and merge
// "/Passwort" into the user value; arguments() keeps the single backslash.
TEST_F(ExeOpenerTest, ATrailingBackslashCannotChangeTheOtherArguments) {
  ASSERT_TRUE(start("anna\\", "pass\\", 1));
  const HostCommandLine& commandLine = platform->starts.front();
  EXPECT_EQ(commandLine.arguments()[0], u"/Benutzer:anna\\");
  EXPECT_EQ(commandLine.windowsCommandLine(),
            u"Kro.exe /Benutzer:\"anna\\\\\" /Passwort:\"PASS\\\\\" /Firma:\"1\" /Mode:SILENT");
}

// The check comes before any start or wait: no process, no time spent, and the handle stays 0.
TEST_F(ExeOpenerTest, ADoubleQuoteInTheUserKeyOrPasswordStartsNothing) {
  EXPECT_FALSE(start("an\"na", "geheim"));
  EXPECT_FALSE(start("anna", "ge\"heim"));
  EXPECT_TRUE(platform->starts.empty());
  EXPECT_EQ(clock->elapsed(), 0ms);
  EXPECT_EQ(ExeOpener::getKroHandle(), 0);
}

// 4900 ms lies between the 19th look at 4750 ms and the 20th at 5000 ms. The first sync reply is
// non-zero, so only one message is sent.
TEST_F(ExeOpenerTest, AWindowOpeningWithinFiveSecondsIsFoundAndSynchronised) {
  platform->windowOpensAfter = 4900ms;
  EXPECT_TRUE(start());
  EXPECT_EQ(clock->elapsed(), 5000ms);            // looks at 250 ms, 500 ms, ... 5 s
  EXPECT_EQ(platform->lookups.size(), 20u + 1u);  // the 20th look found it; the synchronisation looks again
  ASSERT_EQ(platform->sent.size(), 1u);
  EXPECT_EQ(platform->sent[0].window, RecordingHostPlatform::windowHandle);
  EXPECT_EQ(platform->sent[0].message, copyData(message, u"SB MSG SYNC IS KRO INITIALIZED@0"));
  EXPECT_EQ(platform->sent[0].message.cbData(), 66u);
}

// 5300 ms is past the 20th and last look at 5000 ms. The start gives up exactly at the limit and
// sends nothing.
TEST_F(ExeOpenerTest, AWindowOpeningAfterFiveSecondsIsNotFound) {
  platform->windowOpensAfter = 5300ms;
  EXPECT_FALSE(start());
  EXPECT_EQ(clock->elapsed(), 5000ms);
  EXPECT_EQ(platform->lookups.size(), 20u);
  EXPECT_TRUE(platform->sent.empty());
}

// A process id of 0 is not treated specially before the lookup; it simply yields a window name
// that is never found.
TEST_F(ExeOpenerTest, AFailedProcessCreationLooksForWindowZeroAndGivesUp) {
  platform->processId = 0;
  EXPECT_FALSE(start());
  EXPECT_EQ(platform->lookups.front(), u"IPC_WND0");
}

// Here the window is found at the first look (250 ms). The sync is then sent every 250 ms up to
// the 5 s limit, and a silent host still makes the start succeed.
TEST_F(ExeOpenerTest, AWindowThatNeverAnswersTheSynchronisationStillCountsAsStarted) {
  platform->reply = 0;
  EXPECT_TRUE(start());
  EXPECT_EQ(clock->elapsed(), 250ms + 5000ms);
  EXPECT_EQ(platform->sent.size(), 20u);  // at 0, 250 ms, ... 4.75 s after the window was found
}

// Any non-zero reply ends the sync, not one particular value: the third send comes two intervals
// after the window was found at 250 ms, so 750 ms in all.
TEST_F(ExeOpenerTest, TheSynchronisationEndsAtTheFirstNonZeroReply) {
  platform->replies = {0, 0, 7};
  EXPECT_TRUE(start());
  EXPECT_EQ(platform->sent.size(), 3u);
  EXPECT_EQ(clock->elapsed(), 250ms + 500ms);
}

// Reply 1 means busy and costs one interval before asking again, and reply 3 ends the wait with
// success. Five sends therefore take four waits, 1000 ms.
TEST_F(ExeOpenerTest, InitialisationWaitsWhileTheHostIsBusy) {
  startHost();
  const auto before = clock->elapsed();
  platform->replies = {1, 1, 1, 1, 3};
  EXPECT_TRUE(foundation::runSync(ExeOpener::waitForKroInitialization()));
  EXPECT_EQ(platform->sent.size(), 5u);
  EXPECT_EQ(clock->elapsed() - before, 4 * 250ms);
  for (const auto& text : platform->sentTexts()) EXPECT_EQ(text, "SB MSG SYNC IS KRO INITIALIZED@0");
}

// Every reply other than 1 and 3, including 0 and negative values, fails the wait. The two sends
// still take two intervals, so the failing reply is followed by one more wait before false is
// returned.
TEST_F(ExeOpenerTest, InitialisationFailsAfterOneWaitOnAnyOtherReply) {
  startHost();
  for (std::int64_t reply : {0, 2, 4, -1}) {
    platform->sent.clear();
    platform->replies = {1, reply};
    const auto before = clock->elapsed();
    EXPECT_FALSE(foundation::runSync(ExeOpener::waitForKroInitialization())) << reply;
    EXPECT_EQ(platform->sent.size(), 2u) << reply;
    EXPECT_EQ(clock->elapsed() - before, 2 * 250ms) << reply;
  }
}

// The window is looked up before anything is sent; once it is gone, the wait fails without
// sending.
TEST_F(ExeOpenerTest, InitialisationFailsWhenTheWindowIsGone) {
  startHost();
  platform->closeWindow();
  EXPECT_FALSE(foundation::runSync(ExeOpener::waitForKroInitialization()));
  EXPECT_TRUE(platform->sent.empty());
}

// ACTIVATE APP goes before closing and before the dialog messages, but not before the login check
// or the help message. An empty dialog id leaves nothing after "@".
TEST_F(ExeOpenerTest, HostMessagesAndTheirByteLengths) {
  startHost();
  ExeOpener::kroCheckAfterLogin();
  ExeOpener::closeKro();
  ExeOpener::showDialog("5");
  ExeOpener::showDialog("");
  ExeOpener::showHelpDialog();
  EXPECT_EQ(sentMessages(), (std::vector<CopyData>{
                                copyData(message, u"SB MSG CHECK AFTER LOGIN@0"),
                                copyData(activateApp, u"ACTIVATE APP "),
                                copyData(message, u"SB MSG CLOSE KRO@0"),
                                copyData(activateApp, u"ACTIVATE APP "),
                                copyData(message, u"SB MSG MEIN PELMOR@5"),
                                copyData(activateApp, u"ACTIVATE APP "),
                                copyData(message, u"SB MSG MEIN PELMOR@"),
                                copyData(activateApp, u"ACTIVATE APP "),
                                copyData(message, u"SB MSG SB HELP @131290"),
                            }));
  // These lengths follow the same rule of two bytes per unit plus two: 26 units give 54 and 18
  // units give 38.
  const auto messages = sentMessages();
  EXPECT_EQ(messages[0].cbData(), 54u);
  EXPECT_EQ(messages[1].cbData(), 28u);
  EXPECT_EQ(messages[2].cbData(), 38u);
  // Every message looked the window up anew.
  EXPECT_EQ(platform->lookups.size(), messages.size());
}

// Each module operation sends exactly one create-process message and no activation. Its text is
// the module number and a fixed part, followed by the optional argument appended as given.
TEST_F(ExeOpenerTest, ModuleOperationsSendCreateProcessTexts) {
  startHost();
  struct Case {
    std::function<void()> operation;
    std::u16string text;
  };
  const std::vector<Case> cases = {
      {[] { ExeOpener::runAs(); }, u"CREATE PROCESS  0@000a1"},
      {[] { ExeOpener::runKs("4711"); }, u"CREATE PROCESS  1@000a14711"},
      {[] { ExeOpener::runKs(); }, u"CREATE PROCESS  1@000a1"},
      {[] { ExeOpener::runOr("R-2024-1"); }, u"CREATE PROCESS  2@000a1R-2024-1"},
      {[] { ExeOpener::runKm(); }, u"CREATE PROCESS  7@000a1"},
      {[] { ExeOpener::runTe(); }, u"CREATE PROCESS  10012@000a1"},
      {[] { ExeOpener::runMv(); }, u"CREATE PROCESS  10013@000a1"},
      {[] {
         ExeOpener::runMv({"A", "B"});
       },
       u"CREATE PROCESS  10013@000a1A/x06B"},
      {[] { ExeOpener::runMv({"A"}); }, u"CREATE PROCESS  10013@000a1A"},
      {[] { ExeOpener::runOp(); }, u"CREATE PROCESS  10014@000a1"},
      {[] { ExeOpener::runIs(); }, u"CREATE PROCESS  10015@000a1"},
      {[] { ExeOpener::runPk("P7"); }, u"CREATE PROCESS  10017@000a1P7"},
      {[] { ExeOpener::runSv(); }, u"CREATE PROCESS  10018@000a1"},
      {[] { ExeOpener::runSv(SvCardId::eFirmendaten); }, u"CREATE PROCESS  10018@000a141"},
      {[] { ExeOpener::runSv(SvCardId::eNone); }, u"CREATE PROCESS  10018@000a1-1"},
      {[] { ExeOpener::runXl(); }, u"CREATE PROCESS  10020@000a1"},
      {[] { ExeOpener::runNz(); }, u"CREATE PROCESS  10022@000a1"},
      {[] { ExeOpener::runZe(); }, u"CREATE PROCESS  10025@000a1"},
      {[] { ExeOpener::runSr(); }, u"CREATE PROCESS  10026@000a1"},
  };
  // The sent list is cleared per case so the ASSERT compares only that case's single message; the
  // first mismatch stops the loop.
  for (const auto& testCase : cases) {
    platform->sent.clear();
    testCase.operation();
    // No activate message goes before a create-process message.
    ASSERT_EQ(sentMessages(), std::vector<CopyData>{copyData(createProcess, testCase.text)})
        << std::string(testCase.text.begin(), testCase.text.end());
  }
}

// Once the window has closed, module operations and closing send nothing, and the handle reads 0.
TEST_F(ExeOpenerTest, WithoutAWindowModuleOperationsHaveNoEffect) {
  startHost();
  platform->closeWindow();
  ExeOpener::runKs("4711");
  ExeOpener::closeKro();
  EXPECT_EQ(ExeOpener::getKroHandle(), 0);
  EXPECT_TRUE(platform->sent.empty());
}

// After a successful start, a further start looks the window up through the process id the
// platform reports now, not the earlier one.
TEST_F(ExeOpenerTest, ASecondStartReplacesTheProcessId) {
  startHost();
  platform->processId = 0xBEEF;
  platform->windowName = u"IPC_WNDbeef";
  EXPECT_TRUE(start());
  EXPECT_EQ(platform->lookups.back(), u"IPC_WNDbeef");
}

// 100 ms divided by a 10 ms interval gives 10 looks, and the start gives up at exactly 100 ms.
TEST_F(ExeOpenerTest, DurationsAreInjectable) {
  ExeOpener::setTiming({.pollInterval = 10ms, .limit = 100ms});
  platform->windowOpensAfter = std::nullopt;
  EXPECT_FALSE(start());
  EXPECT_EQ(clock->elapsed(), 100ms);
  EXPECT_EQ(platform->lookups.size(), 10u);
}

// One host process at a time, and only ever that of the credentials that signed in: a start whose window
// did not appear in time is waited for again by an attempt with the same employee, password and company;
// another attempt ends it before its own process starts.
TEST_F(ExeOpenerTest, AnEarlierAttemptsProcessServesOnlyTheSameCredentials) {
  struct Case {
    const char* name;
    std::string user;
    std::string password;
    int companyIndex;
    // The earlier process's window, the limit being 5 s.
    std::chrono::milliseconds windowOpensAfter;
    bool reused;
  };
  // The earlier attempt fails at 5000 ms, and advancing 1000 ms brings the clock to 6000 ms. A
  // 7000 ms window therefore opens during the second attempt's poll, while a 5300 ms window is
  // already open before it begins. The password is compared after upper-casing, so "GeHeIm" counts
  // as the same.
  const std::vector<Case> cases = {
      {"same credentials, the window opens during the second poll", "anna", "geheim", 1, 7000ms, true},
      {"the same password in another case: the same command line", "anna", "GeHeIm", 1, 7000ms, true},
      {"another employee", "MEIER", "geheim", 1, 7000ms, false},
      {"another password", "anna", "anders", 1, 7000ms, false},
      {"another company", "anna", "geheim", 2, 7000ms, false},
      {"another employee, the earlier window came late", "MEIER", "geheim", 1, 5300ms, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto host = freshHost(c.windowOpensAfter);
    EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));
    clock->advance(1000ms);  // a late window is there by now

    // These values matter only when a new process starts. On reuse the started id stays 0x1A2B, as
    // checked below.
    host->processId = 0xBEEF;  // what a new start would report
    host->windowName = u"IPC_WNDbeef";
    host->windowOpensAfter = 0ms;
    host->sent.clear();
    EXPECT_TRUE(foundation::runSync(ExeOpener::startKRO(c.user, c.password, c.companyIndex)));
    if (c.reused) {
      EXPECT_EQ(host->starts.size(), 1u);
      EXPECT_TRUE(host->ended.empty());
      EXPECT_EQ(ExeOpener::startedProcessId(), 0x1A2Bu);
      continue;
    }
    // The two outcomes differ in the number of starts. A reused process is never ended, while a
    // replaced one is ended before the second start, leaving only 0xBEEF running.
    ASSERT_EQ(host->starts.size(), 2u);
    EXPECT_EQ(host->ended, std::vector<std::uint32_t>{0x1A2B}) << "ended before the new start";
    EXPECT_EQ(host->running, std::set<std::uint32_t>{0xBEEF});
    EXPECT_EQ(host->starts[1].arguments()[0], u"/Benutzer:" + std::u16string(c.user.begin(), c.user.end()));
    EXPECT_EQ(ExeOpener::startedProcessId(), 0xBEEFu);
    // Every message goes to the new process's window only.
    ExeOpener::kroCheckAfterLogin();
    // The last lookup shows that later messages use the new process's window name.
    EXPECT_EQ(host->lookups.back(), u"IPC_WNDbeef");
    for (const auto& entry : host->sent) EXPECT_EQ(entry.window, RecordingHostPlatform::windowHandle);
  }
}

// Once the earlier process is no longer running, its id is not waited on again; the second attempt
// starts a new process, giving two starts.
TEST_F(ExeOpenerTest, AnAttemptAfterTheWindowlessProcessEndedStartsANewOne) {
  platform->windowOpensAfter = std::nullopt;
  EXPECT_FALSE(start());
  platform->running.clear();  // the process ended by itself
  EXPECT_FALSE(start());
  EXPECT_EQ(platform->starts.size(), 2u);
}

TEST_F(ExeOpenerTest, TheProgramEndsOnlyTheProcessesWhoseWindowNeverAppeared) {
  struct Case {
    const char* name;
    std::optional<std::chrono::milliseconds> windowOpensAfter;
    std::chrono::milliseconds laterWait;
    std::vector<std::uint32_t> ended;
  };
  // "Late" reaches 6000 ms, past the 5300 ms window, so that process has a window by the time of
  // the quit and is left alone. Only a window that never opened gets its process ended.
  const std::vector<Case> cases = {
      {"never", std::nullopt, 0ms, {0x1A2B}},
      {"opened after the poll gave up", 5300ms, 1000ms, {}},
      {"opened in time", 0ms, 0ms, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto host = freshHost(c.windowOpensAfter);
    foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1));
    clock->advance(c.laterWait);
    ExeOpener::endWindowlessProcesses();
    EXPECT_EQ(host->ended, c.ended);
    EXPECT_EQ(host->running.empty(), !c.ended.empty());
  }
}

// The quit path knows the process from its start: a quit while the poll still waits for the window ends it,
// and the poll then gives up.
TEST_F(ExeOpenerTest, AQuitDuringTheWindowPollEndsTheHost) {
  platform->windowOpensAfter = 3000ms;
  // Without auto-advance the poll's delays complete only when the test advances the clock, so the
  // quit lands in the middle of the poll.
  clock->setAutoAdvance(false);
  QCoro::Task<bool> starting = ExeOpener::startKRO("anna", "geheim", 1);
  clock->advance(1000ms);
  ASSERT_EQ(platform->starts.size(), 1u);
  ExeOpener::endWindowlessProcesses();
  EXPECT_EQ(platform->ended, std::vector<std::uint32_t>{0x1A2B});
  EXPECT_TRUE(platform->running.empty());
  // Advancing past the 5 s limit lets the suspended poll run out and return false. Nothing is
  // killed because the process ended when asked.
  clock->advance(5000ms);
  EXPECT_FALSE(foundation::runSync(std::move(starting)));
  EXPECT_TRUE(platform->killed.empty());
}

// A host asked to end that still runs after the grace is killed, at the program's end and before the host
// of another sign-in starts; one that ends when asked is never killed.
TEST_F(ExeOpenerTest, AHostThatRunsOnAfterTheGraceIsKilled) {
  struct Case {
    const char* name;
    bool ignoresEnd;
    bool atQuit;  // else by a sign-in as another employee
  };
  const std::vector<Case> cases = {
      {"ends when asked, at the program's end", false, true},
      {"runs on, at the program's end", true, true},
      {"ends when asked, another employee signs in", false, false},
      {"runs on, another employee signs in", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto host = freshHost(std::nullopt);
    // The 100 ms grace is how long an ended host may keep running before it is killed.
    ExeOpener::setTiming({.pollInterval = 250ms, .limit = 5000ms, .endGrace = 100ms});
    // For this id the platform ignores the request to end, so only a kill removes it.
    if (c.ignoresEnd) host->ignoringEnd.insert(0x1A2B);
    // A killed host goes a moment later: the program's end returns once it has gone.
    host->lookingRunningAfterKill = 1;
    EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));
    // Only a host that ignores the request is killed; one that ends in time never is.
    const std::vector<std::uint32_t> killed =
        c.ignoresEnd ? std::vector<std::uint32_t>{0x1A2B} : std::vector<std::uint32_t>{};
    if (c.atQuit) {
      ExeOpener::endWindowlessProcesses();
      EXPECT_EQ(host->ended, std::vector<std::uint32_t>{0x1A2B});
      EXPECT_EQ(host->killed, killed);
      EXPECT_TRUE(host->running.empty());
      continue;
    }
    host->processId = 0xBEEF;
    host->windowName = u"IPC_WNDbeef";
    host->windowOpensAfter = 0ms;
    // This timestamp lets the kill case show that the second start spent at least the grace
    // waiting.
    const auto before = clock->elapsed();
    EXPECT_TRUE(foundation::runSync(ExeOpener::startKRO("MEIER", "geheim", 1)));
    EXPECT_EQ(host->ended, std::vector<std::uint32_t>{0x1A2B});
    EXPECT_EQ(host->killed, killed);
    // runningAtStart records the running set at each start. An empty set for the second start
    // proves the earlier host had gone first.
    ASSERT_EQ(host->runningAtStart.size(), 2u);
    EXPECT_TRUE(host->runningAtStart[1].empty()) << "the new host starts once the earlier one has gone";
    EXPECT_EQ(host->running, std::set<std::uint32_t>{0xBEEF});
    if (c.ignoresEnd) {
      EXPECT_GE(clock->elapsed() - before, 100ms) << "killed only after the grace";
    }
  }
}

}  // namespace
