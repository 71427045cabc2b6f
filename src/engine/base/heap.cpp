#include "engine/base/heap.h"

#include <malloc.h>

namespace nursery::heap {

void configure() {
    // Or each thread that has read a picture would keep a heap of its own.
    mallopt(M_ARENA_MAX, 1);
    // A freed picture goes back to the system at once, and leaves no hole that little else would fill.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // What a frame takes and gives back, the graphics driver's above all, comes to a few MiB. With less room than that
    // kept free at the top, the heap gave it back to the system and took it again in every frame, each page afresh:
    // at the hub, 18,000 page faults a second, which cost some 8 % of the game's processor time there.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
}

void trim() {
    malloc_trim(0);
}

} // namespace nursery::heap
