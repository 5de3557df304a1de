// Test entry point: one Qt application object for the event loop, then GoogleTest.

#include <cstdlib>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>

#include "foundation/service_locator.h"

#ifdef WD_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Work that the last test left waiting on the event loop (a request in flight, a wait whose owner went)
// comes to its end, so that no coroutine is still suspended when the program ends.
void letLeftWorkEnd() {
  constexpr int kQuietTurns = 3;
  constexpr qint64 kLimitMs = 2000;
  QElapsedTimer elapsed;
  elapsed.start();
  QEventLoop loop;
  int quiet = 0;
  while (quiet < kQuietTurns && elapsed.elapsed() < kLimitMs) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    quiet = loop.processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The test runner announces itself, also when a test executable is started by hand.
  setenv("WD_TEST_RUNNER", "1", 0);
#ifdef WD_TEST_GUI
  // Widget tests draw offscreen, also when the test list is read before the run.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  TestApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  // Registered objects may hold Qt objects; they go while the application object exists.
  foundation::ServiceLocator::instance().reset();
  letLeftWorkEnd();
  return result;
}
