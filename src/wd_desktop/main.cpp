// The desktop companion's entry point. WD_EXIT_AFTER_FIRST_PAINT=1 ends the program right after the login
// page's first frame is on screen (start-up timing, bench/startup); WD_SECOND_START_WAIT_MS sets how long a
// later start waits for the running program's answer (tests on a busy machine).

#include <cstdlib>
#include <cstring>

#include "foundation/allocator_tuning.h"
#include "wd_desktop/start_up.h"

int main(int argc, char** argv) {
  foundation::keepLargeBuffersInTheHeap();
  const char* exitAfterFirstPaint = std::getenv("WD_EXIT_AFTER_FIRST_PAINT");
  wd_desktop::RunOptions options{
      .exitAfterFirstPaint = exitAfterFirstPaint != nullptr && std::strcmp(exitAfterFirstPaint, "1") == 0};
  if (const char* wait = std::getenv("WD_SECOND_START_WAIT_MS"); wait != nullptr && std::atoi(wait) > 0) {
    options.secondStartWait = std::chrono::milliseconds(std::atoi(wait));
  }
  return wd_desktop::runApplication(argc, argv, options);
}
