#pragma once

#include <chrono>
#include <string>

#include "engine/base/job.h"
#include "engine/base/stop_token.h"

/// Downloads over http and https, with certificates checked.
namespace nursery::http {

/// What a download may cost before it is given up.
struct Limits {
    std::size_t bytes;
    std::chrono::milliseconds time;
};

/// The end of a download. Only a whole answer of status 200 is a success, and only that has a body.
struct Response {
    std::string body;
    std::string error; ///< Empty on success.
    long status = 0;
    std::chrono::seconds retryAfter{0}; ///< How long a busy server asks to be left alone.

    bool succeeded() const { return error.empty(); }
};

/// Begins a download on a thread of its own. An empty address fails without opening a socket.
Job<Response> download(std::string address, Limits limits);

} // namespace nursery::http
