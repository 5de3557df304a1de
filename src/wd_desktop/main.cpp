// The desktop companion's entry point. WD_EXIT_AFTER_FIRST_PAINT=1 ends the program right after the login
// page's first frame is on screen (start-up timing, bench/startup).

#include <cstdlib>
#include <cstring>

#include "foundation/allocator_tuning.h"
#include "wd_desktop/start_up.h"

int main(int argc, char** argv) {
  foundation::keepLargeBuffersInTheHeap();
  const char* exitAfterFirstPaint = std::getenv("WD_EXIT_AFTER_FIRST_PAINT");
  return wd_desktop::runApplication(
      argc, argv, {.exitAfterFirstPaint = exitAfterFirstPaint != nullptr && std::strcmp(exitAfterFirstPaint, "1") == 0});
}
