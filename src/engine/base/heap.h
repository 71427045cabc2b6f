#pragma once

/// Keeps the C library's heap near the size of what is in use, though pictures come and go by the megabyte.
namespace nursery::heap {

/// Comes before any thread is started.
void configure();

/// Gives the system back the pages that are free.
void trim();

} // namespace nursery::heap
