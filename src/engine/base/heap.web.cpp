#include "engine/base/heap.h"

namespace nursery::heap {

// A page's memory only grows; its allocator has nothing to tune and nothing to give back.
void configure() {}

void trim() {}

} // namespace nursery::heap
