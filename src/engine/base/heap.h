#pragma once

/// Keeps the C library's heap near the size of what is in use, though pictures come and go by the megabyte.
namespace nursery::heap {

/// Comes before the threads that read pictures and draw.
void configure();

/// Gives the system back the pages that are free.
void trim();

} // namespace nursery::heap
