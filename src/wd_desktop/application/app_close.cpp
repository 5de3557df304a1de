#include "wd_desktop/application/app_close.h"

#include <exception>

#include <QCoreApplication>

#include "wd_desktop/logging.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

AppClose::AppClose(AppCloseOptions options, QObject* parent)
    : QObject(parent),
      _endProgram(options.endProgram ? std::move(options.endProgram) : &AppClose::endProgram) {
  // Never earlier than the interval, as a coarse timer may be.
  _timer.setTimerType(Qt::PreciseTimer);
  _timer.setInterval(options.interval);
  connect(&_timer, &QTimer::timeout, this, &AppClose::_kroPresenceCheck);
  _timer.start();
}

void AppClose::endProgram() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  // Queued behind what is posted already; exit() leaves every running event loop, a dialog's too.
  QMetaObject::invokeMethod(application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void AppClose::_kroPresenceCheck() {
  if (_ended || ExeOpener::getKroHandle() != 0) return;
  _ended = true;
  try {
    _endProgram();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "ending the program failed:" << error.what();
  }
}

}  // namespace wd_desktop
