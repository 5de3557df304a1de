#include "foundation/allocator_tuning.h"

// A C library header first: it defines __GLIBC__ where the C library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace foundation {

void keepLargeBuffersInTheHeap() {
#if defined(__GLIBC__)
  // Blocks up to 32 MiB (the library's largest threshold) come from the heap; up to 64 MiB of free heap
  // stays with the process instead of going back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace foundation
