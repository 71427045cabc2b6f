#pragma once

// What asks a job to stop, under one name. A standard library without `StopToken` builds only for platforms
// whose jobs run where they are begun, and nothing can ask those to stop.

#if __has_include(<stop_token>)
#include <stop_token>
namespace nursery {
using StopToken = std::stop_token;
} // namespace nursery
#else
namespace nursery {
class StopToken {
public:
    bool stop_requested() const noexcept { return false; }
};
} // namespace nursery
#endif
