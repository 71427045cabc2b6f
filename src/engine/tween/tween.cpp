/*
 * Holds the running tweens and moves them on each frame. `launch` puts a run in the list and
 * returns a weak pointer, through which a handle changes settings or ends the run. `advance` ages
 * each run that no sequence holds, seeks it once its delay is over, and then drops those that have
 * ended or joined a sequence. Selections search the same list.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_run.h"

namespace nursery {
namespace {

/// The runs that the frame drives, oldest first, so that the newest has the last word on a value.
using Runs = std::vector<std::shared_ptr<TweenRun>>;

bool runsByItself(const TweenRun& run) {
    return run.isAlive() && !run.sequence;
}

template <class Value>
Tween set(const std::weak_ptr<TweenRun>& handle, Value TweenRun::*setting, Value value) {
    // A sequence has already worked out its timeline from the run's settings, so a held run is
    // left as it is.
    if (const auto run = handle.lock(); run && !run->sequence) (*run).*setting = std::move(value);
    return Tween(handle);
}

std::vector<Tween> chosen(const tween::Selection& which) {
    // The matches are gathered first, because calls made while completing them may add to the
    // list.
    std::vector<Tween> matches;
    for (const auto& run : perRun<Runs>()) {
        // A target takes precedence over an id. An empty id matches nothing, or it would choose
        // every unnamed run.
        const bool match = which.target ? run->target.get() == which.target : !which.id.empty() && run->id == which.id;
        if (match && runsByItself(*run)) matches.emplace_back(run);
    }
    return matches;
}

} // namespace

std::weak_ptr<TweenRun> launch(std::shared_ptr<TweenRun> run, Ref<Object> target, float seconds) {
    run->target = std::move(target);
    run->duration = std::max(seconds, 0.0f);
    // The list owns the run; handles don't keep it alive.
    return perRun<Runs>().emplace_back(std::move(run));
}

Tween Tween::ease(Ease ease) const {
    return set(run_, &TweenRun::ease, ease);
}

Tween Tween::delay(float seconds) const {
    return set(run_, &TweenRun::delay, std::max(seconds, 0.0f));
}

Tween Tween::loops(int count, Loop kind) const {
    set(run_, &TweenRun::loopKind, kind);
    // Zero loops would leave no length to play. Negative counts pass through and mean endless.
    return set(run_, &TweenRun::loops, count == 0 ? 1 : count);
}

Tween Tween::relative() const {
    return set(run_, &TweenRun::relative, true);
}

Tween Tween::speedBased() const {
    return set(run_, &TweenRun::speedBased, true);
}

Tween Tween::realTime(bool on) const {
    return set(run_, &TweenRun::realTime, on);
}

Tween Tween::id(std::string id) const {
    return set(run_, &TweenRun::id, std::move(id));
}

Tween Tween::onComplete(Action<> call) const {
    return set(run_, &TweenRun::onComplete, std::move(call));
}

Tween Tween::onUpdate(Action<> call) const {
    return set(run_, &TweenRun::onUpdate, std::move(call));
}

bool Tween::isActive() const {
    const auto run = run_.lock();
    return run && run->isAlive();
}

void Tween::kill() const {
    set(run_, &TweenRun::ended, true);
}

void Tween::complete() const {
    const auto run = run_.lock();
    if (!run || !runsByItself(*run) || run->isEndless()) return;
    // A speed-based run learns its duration as it begins, so this must come before `length()` is
    // read.
    run->beginOnce();
    run->seek(run->length());
}

void Tween::pause() const {
    set(run_, &TweenRun::paused, true);
}

void Tween::resume() const {
    set(run_, &TweenRun::paused, false);
}

namespace tween {

void kill(const Selection& which) {
    for (const Tween& tween : chosen(which)) tween.kill();
}

void complete(const Selection& which) {
    for (const Tween& tween : chosen(which)) tween.complete();
}

void pause(const Selection& which) {
    for (const Tween& tween : chosen(which)) tween.pause();
}

void resume(const Selection& which) {
    for (const Tween& tween : chosen(which)) tween.resume();
}

bool isTweening(const Selection& which) {
    return !chosen(which).empty();
}

void advance() {
    Runs& runs = perRun<Runs>();
    // By index: calls start more tweens, which wait for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // A call may grow the list and move its entries, but this reference is to the run itself
        // and stays good.
        TweenRun& run = *runs[i];
        const float delta = run.realTime ? gameTime::step : gameTime::delta();
        if (!runsByItself(run) || run.paused || delta <= 0) continue;
        run.age += delta;
        // Time past the delay isn't lost: at age 1.25 with a delay of 1, the run goes to 0.25.
        if (run.age >= run.delay) faults::guarded([&] { run.seek(run.age - run.delay); });
    }
    // Removed after the walk, so that indices hold during it. A run that joined a sequence lives
    // on in its item.
    std::erase_if(runs, [](const auto& run) { return !runsByItself(*run); });
}

} // namespace tween
} // namespace nursery
