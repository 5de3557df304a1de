#pragma once
// Answers of megabytes pass through several buffers of their size (frames, message text, body). The C
// library serves such buffers from fresh memory mappings and unmaps them when they are freed, so every large
// answer pays again for touching new pages; kept in the heap, the memory is reused by the next answer.

namespace foundation {

// Call once, at the start of the program, before large allocations. No effect where the C library has no
// such setting.
void keepLargeBuffersInTheHeap();

}  // namespace foundation
