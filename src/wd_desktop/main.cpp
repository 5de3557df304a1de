// The desktop companion's entry point. WD_EXIT_AFTER_FIRST_PAINT=1 ends the program right after the login
// page's first frame is on screen (start-up timing, bench/startup); WD_SECOND_START_WAIT_MS sets how long a
// later start waits for the running program's answer (tests on a busy machine).

#include <QByteArray>

#include "foundation/allocator_tuning.h"
#include "wd_desktop/start_up.h"

int main(int argc, char** argv) {
  foundation::keepLargeBuffersInTheHeap();
  wd_desktop::RunOptions options{.exitAfterFirstPaint = qgetenv("WD_EXIT_AFTER_FIRST_PAINT") == "1"};
  // Whole milliseconds in decimal digits; anything else leaves the default.
  bool valid = false;
  const int wait = qgetenv("WD_SECOND_START_WAIT_MS").toInt(&valid);
  if (valid && wait > 0) options.secondStartWait = std::chrono::milliseconds(wait);
  return wd_desktop::runApplication(argc, argv, options);
}
