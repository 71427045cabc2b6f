#pragma once

#include <sys/resource.h>

#include <csignal>

namespace nursery {

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{16, usual_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace nursery
