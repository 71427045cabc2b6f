#include "engine/base/heap.h"

#include <malloc.h>

namespace nursery::heap {

void configure() {
    // Or each thread that has read a picture would keep a heap of its own.
    mallopt(M_ARENA_MAX, 1);
    // A background would leave a hole that little else fills. Smaller pictures are quicker to load into used pages.
    mallopt(M_MMAP_THRESHOLD, 3 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void trim() {
    malloc_trim(0);
}

} // namespace nursery::heap
