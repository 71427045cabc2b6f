/*
 * Runs coroutines in step with the frames. `start` runs a routine at once up to its first pause;
 * from then on `resumeDue` resumes it when its pause is over. A routine may await another: the run
 * remembers just the innermost paused frame, and an inner frame knows its outer one, so control
 * returns outwards step by step. Stopping only sets a flag, and stopped runs are swept at the end
 * of `resumeDue`.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/time.h"

namespace nursery {
namespace {

// Keeps a wait of a whole number of frames from overshooting by one through rounding.
constexpr double tolerance = 1e-4;

double timeOn(const RoutineRun& run) {
    return run.realTime ? gameTime::realNow() : gameTime::now();
}

void resume(RoutineRun& run) {
    run.waiting.resume();
    const Routine::Frame outermost = run.routine.frame();
    if (!outermost.done()) return;
    run.stopped = true;
    // An inner routine's error is thrown again in the one that awaits it, so only what no routine
    // caught arrives here.
    if (const auto error = outermost.promise().error) faults::guarded([&] { std::rethrow_exception(error); });
}

} // namespace

void Routine::Pause::await_suspend(Frame frame) const {
    RoutineRun& run = *frame.promise().run;
    run.waiting = frame;
    run.realTime = wait.realTime;
    // At normal speed, a wait of 0.5 s begun in frame 0 is due at 0.4999: frame 29 (0.483) is too
    // early, and frame 30 resumes it.
    run.due = timeOn(run) + wait.seconds - tolerance;
    run.sinceFrame = gameTime::frame();
}

Routine::Frame Routine::Call::await_suspend(Frame outer) const {
    inner.promise().run = outer.promise().run;
    inner.promise().outer = outer;
    return inner;
}

void Routine::Call::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

coro::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
    if (frame.promise().outer) return frame.promise().outer;
    return coro::noop_coroutine();
}

bool RoutineHandle::isRunning() const {
    const auto run = run_.lock();
    return run && run->isRunning();
}

void RoutineHandle::stop() const {
    if (const auto run = run_.lock()) run->stopped = true;
}

RoutineHandle Scheduler::start(Component& owner, RoutineRun::Kind kind, std::string_view name, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(RoutineRun{std::move(routine), &owner, kind, std::string(name)});
    run->waiting.promise().run = run.get();
    runs_.push_back(run);
    resume(*run);
    return RoutineHandle(run);
}

void Scheduler::stop(const Component& owner, RoutineRun::Kind kind, std::string_view name) {
    for (const auto& run : runs_)
        if (run->owner.get() == &owner && run->kind == kind && (name.empty() || run->name == name)) run->stopped = true;
}

void Scheduler::resumeDue() {
    // By index, as a resumed routine may start others.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        // The frame test makes a wait of 0 seconds last until the next frame, as its due time has
        // already passed.
        if (run.isRunning() && run.sinceFrame < gameTime::frame() && timeOn(run) >= run.due) resume(run);
    }
    std::erase_if(runs_, [](const auto& run) { return !run->isRunning(); });
}

} // namespace nursery
