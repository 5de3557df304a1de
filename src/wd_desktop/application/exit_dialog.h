#pragma once
// The exit dialog: "Yes" and "No" over the application's window. "Yes" answers true, at once without a
// host window; while the host's window exists it asks the host to close and answers once that window has
// gone (unless the watchdog ends the program first). "No" answers false; a click on the window it covers
// or Escape dismisses it without an answer.

#include <memory>
#include <optional>

#include <QCoroTask>

class QWidget;

namespace foundation {
class Clock;
}

namespace wd_desktop {

class ExitDialog {
 public:
  ExitDialog() = delete;

  static constexpr const char* routeName = "ExitDialog";

  // Shows the dialog over the window mounted under the global navigator key (or, without one, as a
  // window of its own) and completes with its answer. The clock times the "Yes" button's pause.
  static QCoro::Task<std::optional<bool>> showExitDialog(std::shared_ptr<foundation::Clock> clock = nullptr);

  // The window's close handler: the dialog's answer, false when it was dismissed.
  static QCoro::Task<bool> windowCloseHandler(std::shared_ptr<foundation::Clock> clock = nullptr);
};

}  // namespace wd_desktop
