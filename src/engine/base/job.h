#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "engine/base/stop_token.h"

namespace nursery {

/// Whether the program starts threads. The browser build has none, so that its page needs no isolation from other
/// origins: its jobs are done where they are begun, and the browser's own threads decode and mix.
#ifdef __EMSCRIPTEN__
inline constexpr bool hasThreads = false;
struct JobThread {};
#else
inline constexpr bool hasThreads = true;
using JobThread = std::jthread;
#endif

/// Work on a thread of its own. Destroying the job asks the work to stop and waits for it.
/// The work keeps away from scenes, handles and `perRun` state, which belong to the main thread.
template <class Result>
class Job {
public:
    explicit Job(std::function<Result(StopToken)> work) {
        std::packaged_task<Result(StopToken)> task(std::move(work));
        result_ = task.get_future();
        if constexpr (hasThreads)
            thread_ = JobThread(std::move(task));
        else
            task(StopToken());
    }

    bool isDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// Once: what the work returned, or what it threw.
    Result take() { return result_.get(); }

private:
    std::future<Result> result_;
    JobThread thread_;
};

} // namespace nursery
