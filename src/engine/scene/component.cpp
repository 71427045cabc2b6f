/*
 * Decides from a few flags and the node's state which life-cycle handlers a component is owed, and
 * passes its routines and timers to the run's Scheduler. Creating and refreshing both do nothing
 * when no handler is owed, so callers may repeat them freely.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

using Kind = RoutineRun::Kind;

// With a period of 0 the loop is skipped and there is just one call.
Routine callLater(float delay, float period, std::function<void()> call) {
    co_await seconds(delay);
    call();
    while (period > 0) {
        co_await seconds(period);
        call();
    }
}

} // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before the component is attached there is no node to ask; `Node::attach` refreshes it later.
    if (node_) refresh();
}

void Component::destroy() {
    World::current().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::start(Routine routine, std::string_view name) {
    if (!node_->isActiveInTree()) return {};
    hasRunRoutines_ = true;
    return perRun<Scheduler>().start(*this, Kind::Routine, name, std::move(routine));
}

void Component::stopRoutines(std::string_view name) {
    // The flag spares the Scheduler a search when a node is deactivated and its components never
    // started a routine.
    if (hasRunRoutines_) perRun<Scheduler>().stop(*this, Kind::Routine, name);
}

void Component::stopAllRoutines() {
    stopRoutines({});
}

RoutineHandle Component::invoke(std::string_view name, float delay, std::function<void()> call) {
    return invokeRepeating(name, delay, 0, std::move(call));
}

RoutineHandle Component::invokeRepeating(std::string_view name, float delay, float period, std::function<void()> call) {
    return perRun<Scheduler>().start(*this, Kind::Timer, name, callLater(delay, period, std::move(call)));
}

void Component::cancelInvoke(std::string_view name) {
    perRun<Scheduler>().stop(*this, Kind::Timer, name);
}

void Component::create() {
    if (created_ || ended_ || !node_->isActiveInTree()) return;
    // Set before the handler runs, so that a handler which activates the node again cannot cause a
    // second create.
    created_ = true;
    faults::guarded([this] { onCreate(); });
}

void Component::refresh() {
    const bool live = created_ && enabled_ && !ended_ && node_->isActiveInTree();
    if (live == live_) return;
    // Stored before the handler runs: if `onEnable` disables the component, the nested refresh
    // sees it as live and runs `onDisable`.
    live_ = live;
    if (live && !std::exchange(listed_, true)) World::current().live_.emplace_back(this);
    faults::guarded([&] { live ? onEnable() : onDisable(); });
}

} // namespace nursery
