/*
 * Hands coroutines back to the Qt event loop and drains that loop at program end; a function-local
 * flag records that the end has begun.
 */
#include "foundation/event_loop_waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "foundation/first_frame.h"

namespace foundation {

void resumeFromEventLoop(std::coroutine_handle<> waiter, QObject* context) {
  if (context == nullptr) context = QCoreApplication::instance();
  // When queuing onto the context fails, the coroutine also resumes at once in the caller.
  if (context == nullptr ||
      !QMetaObject::invokeMethod(context, [waiter] { waiter.resume(); }, Qt::QueuedConnection)) {
    waiter.resume();
  }
}

namespace {

bool& ending() {
  static bool value = false;
  return value;
}

}  // namespace

bool programIsEnding() { return ending(); }

void letLeftWorkEnd() {
  constexpr int kQuietTurns = 3;
  constexpr qint64 kLimitMs = 2000;
  ending() = true;
  // Start-up work that never ran is not started now.
  endDeferredWork();
  if (QCoreApplication::instance() == nullptr) return;
  QElapsedTimer elapsed;
  elapsed.start();
  QEventLoop loop;
  int quiet = 0;
  // processEvents() returns true when it handled something, which resets the count. For example,
  // three idle turns in a row end the loop, and 2000 ms ends it regardless.
  while (quiet < kQuietTurns && elapsed.elapsed() < kLimitMs) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    quiet = loop.processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
  }
}

}  // namespace foundation
