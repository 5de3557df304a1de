// Test entry point: one Qt application object for the event loop, then GoogleTest.

#include <cstdlib>

#include <gtest/gtest.h>

#include "foundation/event_loop_waits.h"
#include "foundation/service_locator.h"

#ifdef WD_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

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
  // Work that the last test left waiting on the event loop ends before the program does.
  foundation::letLeftWorkEnd();
  return result;
}
