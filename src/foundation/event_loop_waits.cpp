#include "foundation/event_loop_waits.h"

#include <QCoreApplication>

namespace foundation {

void resumeFromEventLoop(std::coroutine_handle<> waiter, QObject* context) {
  if (context == nullptr) context = QCoreApplication::instance();
  if (context == nullptr ||
      !QMetaObject::invokeMethod(context, [waiter] { waiter.resume(); }, Qt::QueuedConnection)) {
    waiter.resume();
  }
}

}  // namespace foundation
