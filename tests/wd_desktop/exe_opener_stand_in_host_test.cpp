// ExeOpener for real: the portable host platform against the stand-in host process.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/clock.h"
#include "foundation/run_sync.h"
#include "support/stand_in_host.h"
#include "wd_desktop/win32/exe_opener.h"
#include "wd_desktop/win32/portable_host_platform.h"

namespace {

using namespace std::chrono_literals;
using test_support::StandInHostMessage;
using wd_desktop::ExeOpener;
using wd_desktop::PortableHostPlatform;

class ExeOpenerStandInHostTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_directory.isValid());
    ExeOpener::reset();
  }
  void TearDown() override { ExeOpener::reset(); }

  std::shared_ptr<PortableHostPlatform> useStandInHost(QStringList settings) {
    auto platform = std::make_shared<test_support::StandInHostPlatform>(
        QStringList{QStringLiteral("--record"), recordPath()} + settings);
    ExeOpener::setPlatform(platform);
    return platform;
  }
  QString recordPath() const { return _directory.filePath(QStringLiteral("record.txt")); }
  // Settings for hosts whose window opens once openWindows() has made its file, and not before.
  QStringList windowWhenAsked() const { return {QStringLiteral("--window-when"), windowFile()}; }
  bool openWindows() const { return QFile(windowFile()).open(QIODevice::WriteOnly); }
  QString windowFile() const { return _directory.filePath(QStringLiteral("window")); }
  QString missingProgram() const { return _directory.filePath(QStringLiteral("no-such-host")); }

  // Waits up to the limit for the host window to disappear, or to appear.
  static bool windowGoneWithin(std::chrono::milliseconds limit) { return windowWithin(limit, false); }
  static bool windowAppearsWithin(std::chrono::milliseconds limit) { return windowWithin(limit, true); }
  // Waits up to the limit for the started process to end.
  static bool endsWithin(PortableHostPlatform& platform, std::uint32_t processId, std::chrono::milliseconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 50ms) {
      if (!platform.isProcessRunning(processId)) return true;
      foundation::runSync(foundation::systemClock()->delay(50ms, nullptr));
    }
    return !platform.isProcessRunning(processId);
  }
  static bool windowWithin(std::chrono::milliseconds limit, bool shown) {
    for (auto waited = 0ms; waited < limit; waited += 50ms) {
      if ((ExeOpener::getKroHandle() != 0) == shown) return true;
      foundation::runSync(foundation::systemClock()->delay(50ms, nullptr));
    }
    return (ExeOpener::getKroHandle() != 0) == shown;
  }

 private:
  QTemporaryDir _directory;
};

TEST_F(ExeOpenerStandInHostTest, SignInOpenACardAndCloseTheHost) {
  // Busy to its first four initialisation questions: the sign-in's and three of the wait for it.
  useStandInHost({QStringLiteral("--busy-answers"), QStringLiteral("4")});
  ASSERT_TRUE(foundation::runSync(ExeOpener::startKRO("anna", "geheim\\", 2)));
  EXPECT_NE(ExeOpener::getKroHandle(), 0);
  ExeOpener::kroCheckAfterLogin();
  EXPECT_TRUE(foundation::runSync(ExeOpener::waitForKroInitialization()));
  ExeOpener::runSv(wd_desktop::SvCardId::eFirmendaten);
  ExeOpener::closeKro();
  EXPECT_TRUE(windowGoneWithin(5s));

  const auto record = test_support::readStandInHostRecord(recordPath().toStdString());
  // Separate arguments, no shell: the trailing backslash stays in the password and changes nothing else.
  EXPECT_EQ(record.arguments,
            (std::vector<std::string>{"/Benutzer:anna", "/Passwort:GEHEIM\\", "/Firma:2", "/Mode:SILENT"}));

  const std::string sync = "SB MSG SYNC IS KRO INITIALIZED@0";
  const auto& messages = record.messages;
  ASSERT_GE(messages.size(), 6u);
  // The first synchronisation is answered busy, yet non-zero; then the check after login.
  EXPECT_EQ(messages[0], (StandInHostMessage{.kind = 0x1011, .byteLength = 66, .text = sync, .reply = 1}));
  EXPECT_EQ(messages[1],
            (StandInHostMessage{
                .kind = 0x1011, .byteLength = 54, .text = "SB MSG CHECK AFTER LOGIN@0", .reply = 1}));
  // The initialisation question until the host is initialised.
  std::size_t next = 2;
  while (next < messages.size() && messages[next].text == sync && messages[next].reply == 1) ++next;
  EXPECT_EQ(next, 5u) << "asked again while the host was busy, and only then";
  ASSERT_EQ(messages.size(), next + 4);
  EXPECT_EQ(messages[next], (StandInHostMessage{.kind = 0x1011, .byteLength = 66, .text = sync, .reply = 3}));
  EXPECT_EQ(messages[next + 1].kind, 0x1000u);
  EXPECT_EQ(messages[next + 1].text, "CREATE PROCESS  10018@000a141");
  EXPECT_EQ(messages[next + 2],
            (StandInHostMessage{.kind = 0x1001, .byteLength = 28, .text = "ACTIVATE APP ", .reply = 1}));
  EXPECT_EQ(messages[next + 3],
            (StandInHostMessage{.kind = 0x1011, .byteLength = 38, .text = "SB MSG CLOSE KRO@0", .reply = 1}));
}

TEST_F(ExeOpenerStandInHostTest, AProgramThatCannotStartGivesUpAfterTheLimit) {
  ExeOpener::setPlatform(std::make_shared<PortableHostPlatform>(
      PortableHostPlatform::Options{.program = missingProgram(), .replyTimeout = 200ms}));
  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 200ms});
  EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));
  EXPECT_EQ(ExeOpener::getKroHandle(), 0);
  ExeOpener::closeKro();  // goes nowhere
}

// The window appears only after the second attempt has begun: it starts no second host process but waits
// for the first one's window.
TEST_F(ExeOpenerStandInHostTest, ASecondAttemptWaitsForTheFirstProcessInsteadOfStartingAnother) {
  useStandInHost(windowWhenAsked());
  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 200ms});
  EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));
  const auto first = ExeOpener::startedProcessId();
  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 10s});
  QCoro::Task<bool> second = ExeOpener::startKRO("anna", "geheim", 1);
  ASSERT_TRUE(openWindows());
  EXPECT_TRUE(foundation::runSync(std::move(second)));
  EXPECT_EQ(ExeOpener::startedProcessId(), first);
  ExeOpener::closeKro();
  EXPECT_TRUE(windowGoneWithin(5s));
  EXPECT_EQ(test_support::readStandInHostRecord(recordPath().toStdString()).arguments.size(), 4u)
      << "one start, four host arguments";
}

// The first attempt's host, for ADMIN, opens its window only after that attempt gave up; a sign-in as
// MEIER ends it before starting MEIER's, and only MEIER's process is left to talk to.
TEST_F(ExeOpenerStandInHostTest, AnAttemptAsAnotherEmployeeEndsTheEarlierAttemptsProcess) {
  const auto platform = useStandInHost(windowWhenAsked());
  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 200ms});
  EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("ADMIN", "demo", 1)));
  const std::uint32_t first = ExeOpener::startedProcessId().value_or(0);
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(openWindows());
  ASSERT_TRUE(windowAppearsWithin(10s)) << "the late window";

  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 10s});
  EXPECT_TRUE(foundation::runSync(ExeOpener::startKRO("MEIER", "demo", 1)));
  const std::uint32_t second = ExeOpener::startedProcessId().value_or(0);
  EXPECT_NE(second, first);
  EXPECT_TRUE(platform->isProcessRunning(second));
  EXPECT_TRUE(endsWithin(*platform, first, 5s));
  EXPECT_EQ(platform->findWindow(ExeOpener::windowName(first)), 0);

  ExeOpener::kroCheckAfterLogin();
  ExeOpener::closeKro();
  EXPECT_TRUE(windowGoneWithin(5s));
  const auto record = test_support::readStandInHostRecord(recordPath().toStdString());
  EXPECT_EQ(record.arguments, (std::vector<std::string>{"/Benutzer:ADMIN", "/Passwort:DEMO", "/Firma:1",
                                                        "/Mode:SILENT", "/Benutzer:MEIER", "/Passwort:DEMO",
                                                        "/Firma:1", "/Mode:SILENT"}));
  // Nothing was sent to ADMIN's process: every message came after MEIER's window opened.
  std::vector<std::string> texts;
  for (const auto& message : record.messages) texts.push_back(message.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"SB MSG SYNC IS KRO INITIALIZED@0", "SB MSG CHECK AFTER LOGIN@0",
                                             "ACTIVATE APP ", "SB MSG CLOSE KRO@0"}));
}

TEST_F(ExeOpenerStandInHostTest, AProcessWhoseWindowNeverAppearedIsEndedWithTheProgram) {
  const auto platform = useStandInHost(windowWhenAsked());
  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 200ms});
  EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));
  const std::uint32_t processId = ExeOpener::startedProcessId().value_or(0);
  ASSERT_NE(processId, 0u);
  ASSERT_TRUE(platform->isProcessRunning(processId));
  ExeOpener::endWindowlessProcesses();
  EXPECT_TRUE(endsWithin(*platform, processId, 5s));
}

// A quit while the sign-in still waits for the window leaves no host behind, also not one that ignores SIGTERM.
TEST_F(ExeOpenerStandInHostTest, AQuitDuringTheWindowWaitLeavesNoHost) {
  for (const QStringList& behaviour : {QStringList{}, QStringList{QStringLiteral("--ignore-sigterm")}}) {
    SCOPED_TRACE(behaviour.join(QLatin1Char(' ')).toStdString());
    ExeOpener::reset();
    const auto platform = useStandInHost(windowWhenAsked() + behaviour);
    ExeOpener::setTiming({.pollInterval = 20ms, .limit = 1000ms, .endGrace = 500ms});
    QCoro::Task<bool> starting = ExeOpener::startKRO("anna", "geheim", 1);
    const std::uint32_t processId = ExeOpener::startedProcessId().value_or(0);
    ASSERT_NE(processId, 0u);
    ASSERT_TRUE(platform->isProcessRunning(processId));
    ExeOpener::endWindowlessProcesses();
    EXPECT_TRUE(endsWithin(*platform, processId, 5s));
    EXPECT_FALSE(foundation::runSync(std::move(starting)));
    EXPECT_FALSE(platform->isProcessRunning(processId));
  }
}

// An earlier attempt's host that ignores SIGTERM, or takes longer than the grace to end, is killed after the
// grace; one that ends within it goes by itself. The new host starts only once the earlier one has gone.
TEST_F(ExeOpenerStandInHostTest, AnEarlierHostThatDoesNotEndWithinTheGraceIsKilledBeforeTheNextStarts) {
  const std::vector<QStringList> behaviours = {
      {QStringLiteral("--ignore-sigterm")},
      {QStringLiteral("--term-delay-ms"), QStringLiteral("3000")},
      {QStringLiteral("--term-delay-ms"), QStringLiteral("200")},
  };
  for (const QStringList& behaviour : behaviours) {
    SCOPED_TRACE(behaviour.join(QLatin1Char(' ')).toStdString());
    ExeOpener::reset();
    QFile::remove(recordPath());
    QFile::remove(windowFile());
    const auto platform = useStandInHost(windowWhenAsked() + behaviour);
    ExeOpener::setTiming({.pollInterval = 20ms, .limit = 200ms, .endGrace = 1000ms});
    EXPECT_FALSE(foundation::runSync(ExeOpener::startKRO("ADMIN", "demo", 1)));
    const std::uint32_t first = ExeOpener::startedProcessId().value_or(0);
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(openWindows());

    ExeOpener::setTiming({.pollInterval = 20ms, .limit = 10s, .endGrace = 1000ms});
    EXPECT_TRUE(foundation::runSync(ExeOpener::startKRO("MEIER", "demo", 1)));
    const std::uint32_t second = ExeOpener::startedProcessId().value_or(0);
    EXPECT_NE(second, first);
    EXPECT_FALSE(platform->isProcessRunning(first)) << "only one host runs";
    EXPECT_TRUE(platform->isProcessRunning(second));

    ExeOpener::closeKro();
    EXPECT_TRUE(windowGoneWithin(5s));
    EXPECT_TRUE(endsWithin(*platform, second, 5s));
  }
}

}  // namespace
