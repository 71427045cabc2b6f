#include "engine/base/heap.h"

#include <malloc.h>

namespace nursery::heap {

void configure() {
    // Or each thread that has read a picture would keep a heap of its own.
    mallopt(M_ARENA_MAX, 1);
    // A freed picture goes back to the system at once, and leaves no hole that little else would fill.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
}

void trim() {
    malloc_trim(0);
}

} // namespace nursery::heap
