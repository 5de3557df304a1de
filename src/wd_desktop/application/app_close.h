#pragma once
// The host watchdog: once built, it looks for the host's window every second and ends the program at the
// first tick that finds none. It is never stopped.

#include <chrono>
#include <functional>

#include <QObject>
#include <QTimer>

namespace wd_desktop {

struct AppCloseOptions {
  std::chrono::milliseconds interval{1000};
  // Ends the program; by default endProgram().
  std::function<void()> endProgram;
};

class AppClose : public QObject {
  Q_OBJECT

 public:
  // Starts the watchdog; its first check comes one interval later.
  explicit AppClose(AppCloseOptions options = {});

  // Ends the program with exit code 0 once the events already posted have run, so that state-holder
  // events queued in this turn still reach the state store; the window is not closed first.
  static void endProgram();

  void _kroPresenceCheck();

 private:
  QTimer _timer;
  std::function<void()> _endProgram;
  bool _ended = false;
};

}  // namespace wd_desktop
