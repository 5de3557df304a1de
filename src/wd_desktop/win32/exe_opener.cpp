#include "wd_desktop/win32/exe_opener.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "foundation/clock.h"
#include "foundation/errors.h"
#include "foundation/event_loop_waits.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

// App ids of the host modules.
constexpr int appAs = 0, appKs = 1, appOr = 2, appKm = 7, appTe = 10012, appMv = 10013, appOp = 10014,
              appIs = 10015, appPk = 10017, appSv = 10018, appXl = 10020, appNz = 10022, appZe = 10025,
              appSr = 10026;

constexpr const char* syncQuestion = "SB MSG SYNC IS KRO INITIALIZED@0";
// Between the employee keys that runMv appends: slash, x, zero, six.
constexpr const char* employeeKeySeparator = "/x06";
constexpr int helpTopic = 131290;

struct OpenerState {
  std::optional<std::uint32_t> processId;  // set by startKRO, never cleared
  // What the process of the last start was started with.
  HostCommandLine commandLine;
  // Started processes whose window the poll has not found: from their start on, while the poll runs, and
  // for good when it gave up.
  std::vector<std::uint32_t> windowless;
  std::shared_ptr<IHostPlatform> platform;
  std::shared_ptr<foundation::Clock> clock;
  ExeOpenerTiming timing;
};

OpenerState& state() {
  static OpenerState value;
  return value;
}

std::shared_ptr<IHostPlatform> platform() {
  if (!state().platform) state().platform = defaultHostPlatform();
  return state().platform;
}

std::shared_ptr<foundation::Clock> clock() {
  if (!state().clock) state().clock = foundation::systemClock();
  return state().clock;
}

bool isWindowless(std::uint32_t processId) {
  const auto& windowless = state().windowless;
  return std::find(windowless.begin(), windowless.end(), processId) != windowless.end();
}

// The windowless processes end with the application.
void endWindowlessProcessesOnQuit() {
  static QPointer<QCoreApplication> hooked;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || hooked == application) return;
  hooked = application;
  QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                   [] { ExeOpener::endWindowlessProcesses(); });
}

std::u16string utf16(const std::string& text) { return QString::fromUtf8(text).toStdU16String(); }

// Upper case by Unicode's rules, the same under every locale.
std::u16string upperCase(const std::string& text) {
  return QString::fromUtf8(text).toUpper().toStdU16String();
}

// The number in lower-case hexadecimal, at least `width` digits.
std::string hex(std::uint64_t value, int width = 1) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

// One polling loop: its clock and durations, kept from its start, and the time it started.
struct Poll {
  std::shared_ptr<foundation::Clock> clock = wd_desktop::clock();
  ExeOpenerTiming timing = state().timing;
  foundation::DateTime start = clock->now();

  // The opener's state is the program's own and outlives every poll.
  QCoro::Task<bool> wait() const { return clock->delay(timing.pollInterval, nullptr); }
  bool limitReached() const {
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(timing.limit).count();
    return !clock->now().isBefore(start.addMicroseconds(limit));
  }
};

bool runs(IHostPlatform& platform, std::uint32_t processId) {
  try {
    return platform.isProcessRunning(processId);
  } catch (const std::exception& e) {
    qCWarning(lcWdDesktop) << "Asking whether the host process runs failed:" << foundation::describe(e).c_str();
    return false;
  }
}

// Waits until the process has gone or the grace has passed; true when it has gone.
QCoro::Task<bool> goneWithin(std::shared_ptr<IHostPlatform> platform, std::shared_ptr<foundation::Clock> clock,
                             std::uint32_t processId, ExeOpenerTiming timing) {
  const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(timing.endGrace).count();
  const foundation::DateTime end = clock->now().addMicroseconds(limit);
  const auto step = std::min(timing.pollInterval, std::chrono::milliseconds(50));
  while (runs(*platform, processId)) {
    if (!clock->now().isBefore(end)) co_return false;
    // The opener's state is the program's own and outlives every wait.
    co_await clock->delay(step, nullptr);
  }
  co_return true;
}

}  // namespace

void ExeOpener::setPlatform(std::shared_ptr<IHostPlatform> platform) {
  state().platform = std::move(platform);
}

void ExeOpener::setClock(std::shared_ptr<foundation::Clock> clock) { state().clock = std::move(clock); }

void ExeOpener::setTiming(ExeOpenerTiming timing) { state().timing = timing; }

void ExeOpener::reset() { state() = OpenerState{}; }

std::u16string ExeOpener::windowName(std::uint32_t processId) { return utf16("IPC_WND" + hex(processId)); }

QCoro::Task<bool> ExeOpener::startKRO(std::string user, std::string password, int companyIndex) {
  if (user.find('"') != std::string::npos || password.find('"') != std::string::npos) {
    qCWarning(lcWdDesktop) << "The host process is not started: the employee key or the password holds a "
                              "double quote";
    co_return false;
  }
  const HostCommandLine commandLine{
      .program = u"Kro.exe",
      .switches = {{.name = u"Benutzer", .value = utf16(user)},
                   {.name = u"Passwort", .value = upperCase(password)},
                   {.name = u"Firma", .value = utf16(std::to_string(companyIndex))},
                   {.name = u"Mode", .value = u"SILENT", .quoted = false}}};
  const std::optional<std::uint32_t> previous = state().processId;
  bool previousRuns = false;
  if (previous && *previous != 0 && isWindowless(*previous)) {
    try {
      previousRuns = platform()->isProcessRunning(*previous);
    } catch (const std::exception& e) {
      qCWarning(lcWdDesktop) << "Asking whether the host process runs failed:" << foundation::describe(e).c_str();
    }
  }
  if (previousRuns && commandLine == state().commandLine) {
    // One host process at a time: the earlier one, started for the same sign-in, may still open its window.
    qCInfo(lcWdDesktop) << "The host process" << *previous
                        << "of an earlier attempt still runs; waiting for its window again";
  } else {
    // An earlier attempt's process belongs to other credentials: it goes before the new one starts.
    if (previousRuns) {
      // Named objects only: GCC 12 destroys temporaries of a co_await expression twice.
      QCoro::Task<> ending = _endProcess(*previous);
      co_await std::move(ending);
    }
    // A sign-in that resumes once the program has begun to end starts no host: nothing would end it.
    if (foundation::programIsEnding()) {
      qCInfo(lcWdDesktop) << "The host process is not started: the program is ending";
      co_return false;
    }
    std::uint32_t processId = 0;
    try {
      processId = platform()->startProcess(commandLine);
    } catch (const std::exception& e) {
      qCWarning(lcWdDesktop) << "Starting the host process failed:" << foundation::describe(e).c_str();
    }
    state().processId = processId;
    state().commandLine = commandLine;
    // Known to the quit path from its start: a quit during the window poll ends it too.
    if (processId != 0 && !isWindowless(processId)) state().windowless.push_back(processId);
    endWindowlessProcessesOnQuit();
    // The password goes to the host only; it is never written to a log.
    qCInfo(lcWdDesktop).nospace() << "Host process started for the employee " << user.c_str()
                                  << " and company " << companyIndex << ", process id " << processId;
  }
  const std::uint32_t processId = state().processId.value_or(0);
  const bool started = co_await isKroStarted();
  if (started) std::erase(state().windowless, processId);
  co_return started;
}

std::optional<std::uint32_t> ExeOpener::startedProcessId() { return state().processId; }

void ExeOpener::endWindowlessProcesses() {
  const std::vector<std::uint32_t> windowless = std::exchange(state().windowless, {});
  std::vector<std::uint32_t> asked;
  for (const std::uint32_t processId : windowless) {
    try {
      // A window that appeared late belongs to a host that is closed by its own means.
      if (platform()->findWindow(windowName(processId)) != 0) continue;
      if (!platform()->isProcessRunning(processId)) continue;
      qCInfo(lcWdDesktop) << "Ending the host process" << processId << "whose window did not appear";
      platform()->endProcess(processId);
      asked.push_back(processId);
    } catch (const std::exception& e) {
      qCWarning(lcWdDesktop) << "Ending a host process failed:" << foundation::describe(e).c_str();
    }
  }
  // The program is on its way out and the event loop has stopped: the grace is waited for here, in real time.
  const auto waitForTheGrace = [&asked] {
    const auto deadline = std::chrono::steady_clock::now() + state().timing.endGrace;
    while (!asked.empty()) {
      std::erase_if(asked, [](std::uint32_t processId) { return !runs(*platform(), processId); });
      if (asked.empty() || std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };
  waitForTheGrace();
  for (const std::uint32_t processId : asked) {
    try {
      qCWarning(lcWdDesktop) << "The host process" << processId << "still runs after the grace; killing it";
      platform()->killProcess(processId);
    } catch (const std::exception& e) {
      qCWarning(lcWdDesktop) << "Killing a host process failed:" << foundation::describe(e).c_str();
    }
  }
  // A killed process takes a moment to go; a sign-in's wait for it then ends on the event loop's next turn.
  waitForTheGrace();
}

QCoro::Task<> ExeOpener::_endProcess(std::uint32_t processId) {
  const auto clock = wd_desktop::clock();
  const auto platform = wd_desktop::platform();
  const ExeOpenerTiming timing = state().timing;
  try {
    qCInfo(lcWdDesktop) << "Ending the host process" << processId << "of an attempt that gave up on it";
    platform->endProcess(processId);
  } catch (const std::exception& e) {
    qCWarning(lcWdDesktop) << "Ending a host process failed:" << foundation::describe(e).c_str();
  }
  QCoro::Task<bool> asked = goneWithin(platform, clock, processId, timing);
  const bool gone = co_await std::move(asked);
  // Until then a quit ends it too.
  if (gone) {
    std::erase(state().windowless, processId);
    co_return;
  }
  try {
    qCWarning(lcWdDesktop) << "The host process" << processId << "still runs after the grace; killing it";
    platform->killProcess(processId);
  } catch (const std::exception& e) {
    qCWarning(lcWdDesktop) << "Killing a host process failed:" << foundation::describe(e).c_str();
  }
  QCoro::Task<bool> killed = goneWithin(platform, clock, processId, timing);
  if (!co_await std::move(killed)) {
    qCWarning(lcWdDesktop) << "The host process" << processId << "still runs after it was killed";
  }
  std::erase(state().windowless, processId);
}

QCoro::Task<bool> ExeOpener::isKroStarted() {
  const Poll poll;
  while (true) {
    co_await poll.wait();
    if (getKroHandle() != 0) {
      co_await _waitUntilMessagesAreCorrectlyProcessed();
      co_return true;
    }
    if (poll.limitReached()) {
      qCWarning(lcWdDesktop) << "The host window did not open in time";
      co_return false;
    }
  }
}

QCoro::Task<bool> ExeOpener::_waitUntilMessagesAreCorrectlyProcessed() {
  const Poll poll;
  while (true) {
    if (_send(messageKind, syncQuestion) != 0) co_return true;
    co_await poll.wait();
    if (poll.limitReached()) {
      qCWarning(lcWdDesktop) << "The host window did not answer the synchronisation in time";
      co_return false;
    }
  }
}

QCoro::Task<bool> ExeOpener::waitForKroInitialization() {
  const Poll poll;  // no limit while the host answers busy
  while (true) {
    const std::int64_t reply = _send(messageKind, syncQuestion);
    if (reply == kroInitialized) co_return true;
    co_await poll.wait();
    if (reply != kroBusy) {
      qCWarning(lcWdDesktop) << "The host did not report its initialisation; it answered" << reply;
      co_return false;
    }
  }
}

WindowHandle ExeOpener::getKroHandle() {
  const auto processId = state().processId;
  if (!processId) return 0;
  try {
    return platform()->findWindow(windowName(*processId));
  } catch (const std::exception& e) {
    qCWarning(lcWdDesktop) << "Looking for the host window failed:" << foundation::describe(e).c_str();
    return 0;
  }
}

std::int64_t ExeOpener::_send(std::uintptr_t kind, const std::string& text) {
  const WindowHandle window = getKroHandle();
  if (window == 0) return 0;  // nothing is delivered
  try {
    const std::int64_t reply = platform()->sendCopyData(window, CopyData{.kind = kind, .text = utf16(text)});
    qCDebug(lcWdDesktop) << "Sent the host" << text.c_str() << "of kind" << kind << "reply" << reply;
    return reply;
  } catch (const std::exception& e) {
    qCWarning(lcWdDesktop) << "Sending the host a message failed:" << foundation::describe(e).c_str();
    return 0;
  }
}

void ExeOpener::kroCheckAfterLogin() { _send(messageKind, "SB MSG CHECK AFTER LOGIN@0"); }

void ExeOpener::closeKro() {
  _sendActivateAppMessage();
  _send(messageKind, "SB MSG CLOSE KRO@0");
}

void ExeOpener::showDialog(const std::string& parameter) {
  _sendActivateAppMessage();
  _runDialog(parameter);
}

void ExeOpener::showHelpDialog() {
  _sendActivateAppMessage();
  _sendOpenHelpMessage();
}

void ExeOpener::_runDialog(const std::string& text) {
  _send(messageKind, std::string("SB MSG ") + "MEIN PELMOR" + "@" + text);
}

void ExeOpener::_sendOpenHelpMessage() {
  _send(messageKind, std::string("SB MSG ") + "SB HELP " + "@" + std::to_string(helpTopic));
}

void ExeOpener::_sendActivateAppMessage() { _send(activateAppKind, "ACTIVATE APP "); }

void ExeOpener::_runApplication(int appId, const std::string& additionalParams) {
  // The five characters after "@": the number 10 as four hexadecimal digits, then "1".
  _send(createProcessKind, std::string("CREATE PROCESS ") + " " + std::to_string(appId) + "@" + hex(10, 4) +
                               "1" + additionalParams);
}

void ExeOpener::runAs() { _runApplication(appAs); }
void ExeOpener::runKs(const std::string& additionalParams) { _runApplication(appKs, additionalParams); }
void ExeOpener::runOr(const std::string& additionalParams) { _runApplication(appOr, additionalParams); }
void ExeOpener::runKm() { _runApplication(appKm); }
void ExeOpener::runTe() { _runApplication(appTe); }
void ExeOpener::runOp() { _runApplication(appOp); }
void ExeOpener::runIs() { _runApplication(appIs); }
void ExeOpener::runPk(const std::string& additionalParams) { _runApplication(appPk, additionalParams); }
void ExeOpener::runXl() { _runApplication(appXl); }
void ExeOpener::runNz() { _runApplication(appNz); }
void ExeOpener::runZe() { _runApplication(appZe); }
void ExeOpener::runSr() { _runApplication(appSr); }

void ExeOpener::runMv(const std::vector<std::string>& employeeKeys) {
  std::string joined;
  for (std::size_t i = 0; i < employeeKeys.size(); ++i) {
    if (i > 0) joined += employeeKeySeparator;
    joined += employeeKeys[i];
  }
  _runApplication(appMv, joined);
}

void ExeOpener::runSv(std::optional<SvCardId> cardId) {
  _runApplication(appSv, cardId ? std::to_string(SvCardIdConverter::getInt(*cardId)) : std::string());
}

}  // namespace wd_desktop
