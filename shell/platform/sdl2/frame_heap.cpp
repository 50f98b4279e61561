#include "shell/platform/sdl2/frame_heap.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sdl2 {

namespace {

// Room for the driver's per-frame buffer at the largest window. Blocks up
// to the same size come from the heap, not from a mapping of their own,
// which would be unmapped and faulted in again in every frame alike; 32 MiB
// is the most the C library allows.
constexpr int kKeptHeapTop = 32 * 1024 * 1024;

}  // namespace

void keepFreedHeapTop() {
#if defined(__GLIBC__)
    // glibc's mallopt takes the heap's own lock.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);  // NOLINT(concurrency-mt-unsafe)
    mallopt(M_MMAP_THRESHOLD, kKeptHeapTop);  // NOLINT(concurrency-mt-unsafe)
#endif
}

}  // namespace sdl2
