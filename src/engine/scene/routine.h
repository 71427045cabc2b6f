#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/base/coroutine.h"

namespace nursery {

/// What a routine waits for.
struct Wait {
    float seconds = 0;
    bool realTime = false;
};

/// Waits game time, and at least until the next frame.
inline Wait seconds(float seconds) {
    return {seconds, false};
}

/// Waits real time, which goes on while the time scale is 0.
inline Wait realSeconds(float seconds) {
    return {seconds, true};
}

inline Wait nextFrame() {
    return {0, true};
}

struct RoutineRun;

/// A timed routine: a named function that may `co_await` a `Wait` or another routine. It does nothing until
/// `Component::start` is given it. It takes its parameters by value, as it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = coro::coroutine_handle<promise_type>;

    /// Waits for a `Wait`.
    struct Pause : coro::suspend_always {
        Wait wait;
        void await_suspend(Frame frame) const;
    };

    /// Runs an inner routine to its end.
    struct Call : coro::suspend_always {
        Frame inner;
        Frame await_suspend(Frame outer) const;
        void await_resume() const;
    };

    /// Hands back to the routine that waits for this one.
    struct Return : coro::suspend_always {
        coro::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Pause await_transform(Wait wait) { return {{}, wait}; }
        Call await_transform(const Routine& inner) { return {{}, inner.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame frame() const { return frame_; }

private:
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// A started routine or delayed call.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool isRunning() const;

    /// Ends it, if it runs. A routine that stops itself goes on to its next wait.
    void stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

} // namespace nursery
