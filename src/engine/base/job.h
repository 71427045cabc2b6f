#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <thread>

namespace nursery {

/// Work on a thread of its own. Destroying the job asks the work to stop and waits for it.
/// The work keeps away from scenes, handles and `perRun` state, which belong to the main thread.
template <class Result>
class Job {
public:
    explicit Job(std::function<Result(std::stop_token)> work) {
        std::packaged_task<Result(std::stop_token)> task(std::move(work));
        result_ = task.get_future();
        thread_ = std::jthread(std::move(task));
    }

    bool isDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// Once: what the work returned, or what it threw.
    Result take() { return result_.get(); }

private:
    std::future<Result> result_;
    std::jthread thread_;
};

} // namespace nursery
