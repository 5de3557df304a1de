#pragma once
// The host watchdog: once built, it looks for the host's window every second and ends the program at the
// first tick that finds none. The program's one is never stopped; the exit dialog keeps one of its own,
// whose end is the dialog's "yes", while it waits for the host to go.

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
  explicit AppClose(AppCloseOptions options = {}, QObject* parent = nullptr);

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
