#pragma once
// The companion's only channel to the host suite's desktop side: starts the host's
// background process Kro.exe, finds the message window it opens, and sends that window WM_COPYDATA
// messages (open a module, a record or a settings card, activate the host, its dialogs, the sign-in check,
// the initialisation question, close). Static members only. No operation raises or reports a failure;
// without a host window the messages go nowhere.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "wd_desktop/win32/host_platform.h"
#include "wd_desktop/win32/sv_card_id_enum.h"

namespace foundation {
class Clock;
}

namespace wd_desktop {

struct ExeOpenerTiming {
  // Between two looks for the window, two synchronisation questions and two initialisation questions.
  std::chrono::milliseconds pollInterval{250};
  // Of the window poll and of the first synchronisation.
  std::chrono::milliseconds limit{5000};
  // How long a host process asked to end may take before it is killed.
  std::chrono::milliseconds endGrace{2000};
};

class ExeOpener {
 public:
  ExeOpener() = delete;

  // Message kinds (dwData).
  static constexpr std::uintptr_t createProcessKind = 0x1000;
  static constexpr std::uintptr_t activateAppKind = 0x1001;
  static constexpr std::uintptr_t messageKind = 0x1011;
  // The host's replies to the initialisation question.
  static constexpr std::int64_t kroBusy = 1;
  static constexpr std::int64_t kroInitialized = 3;

  // What ExeOpener works through: by default this system's host platform, the system clock and the
  // durations of the host protocol. A wait under way keeps the clock it began with.
  static void setPlatform(std::shared_ptr<IHostPlatform> platform);
  static void setClock(std::shared_ptr<foundation::Clock> clock);
  static void setTiming(ExeOpenerTiming timing);
  // As at the start of the process: no process started, the default platform, clock and timing.
  static void reset();

  // "IPC_WND" followed by the process id in lower-case hexadecimal.
  static std::u16string windowName(std::uint32_t processId);

  // Starts Kro.exe for the employee key, the password (sent in upper case) and the 1-based company index;
  // true when its window opened within the limit. A key or password with a double quote starts nothing.
  // While the process of an earlier attempt whose window did not appear in time still runs, a start with
  // the same command line starts no second one (the poll waits for that one's window again); a start with
  // another employee, password or company ends that process, and starts the new one once it has gone or
  // has been killed after the grace. Once the program is ending (foundation::programIsEnding) it starts
  // nothing and returns false.
  static QCoro::Task<bool> startKRO(std::string user, std::string password, int companyIndex);
  // The process id of the last start; none before the first.
  static std::optional<std::uint32_t> startedProcessId();
  // Ends every process started here whose window the poll has not found, also one whose poll still runs;
  // a host whose window is there is left alone. One still running after the grace is killed; returns once
  // each has gone, a killed one within a further grace. Runs by itself when the application quits.
  static void endWindowlessProcesses();
  // The window poll that startKRO ends with.
  static QCoro::Task<bool> isKroStarted();
  // The host window, 0 before any start or when there is no such window.
  static WindowHandle getKroHandle();
  static void kroCheckAfterLogin();
  // True once the host answers that it is initialised; asks again while it answers busy.
  static QCoro::Task<bool> waitForKroInitialization();
  static void closeKro();
  static void showDialog(const std::string& parameter);
  static void showHelpDialog();

  // Open a host module, optionally on one record (its key) or settings card.
  static void runAs();
  static void runKs(const std::string& additionalParams = {});
  static void runOr(const std::string& additionalParams = {});
  static void runKm();
  static void runTe();
  static void runMv(const std::vector<std::string>& employeeKeys = {});
  static void runOp();
  static void runIs();
  static void runPk(const std::string& additionalParams = {});
  static void runSv(std::optional<SvCardId> cardId = std::nullopt);
  static void runXl();
  static void runNz();
  static void runZe();
  static void runSr();

 private:
  static void _runApplication(int appId, const std::string& additionalParams = {});
  static void _runDialog(const std::string& text);
  static void _sendOpenHelpMessage();
  static void _sendActivateAppMessage();
  // Ends a started process whose window did not appear in time: asks it to end, kills it when it still runs
  // after the grace, and ends once it has gone or the grace has passed twice.
  static QCoro::Task<> _endProcess(std::uint32_t processId);
  static QCoro::Task<bool> _waitUntilMessagesAreCorrectlyProcessed();
  // Looks the window up anew and sends it the text; the reply, 0 without a window.
  static std::int64_t _send(std::uintptr_t kind, const std::string& text);
};

}  // namespace wd_desktop
