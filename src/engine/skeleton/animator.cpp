/*
 * Drives a clip player as a state machine. Each `advance` takes at most one transition, the first
 * in the rig's order that is due, then moves the player on and has `AnimatedNodes` write the
 * result. Triggers and parameters set by callers wait until `isDue` reads them there. Without a
 * rig, playing and advancing do nothing.
 */
#include "engine/skeleton/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/ranges.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animated_nodes.h"
#include "engine/skeleton/stepping.h"

namespace nursery {

Animator::Animator(std::string_view path) : Animator(loadRig(path)) {}

Animator::Animator(RigPtr rig) : player_(std::move(rig)) {
    player_.signalled.add(this, [this](TrackEntry&, const std::string& name) { signalled(name); });
    player_.completed.add(this, [this](TrackEntry& entry) { completed(entry.name); });
    restart();
}

// Defined here, where `AnimatedNodes` is complete, as the `unique_ptr` needs that to delete it.
Animator::~Animator() = default;

void Animator::on(std::string event, Action<> listener) {
    signalled.add(this, [event = std::move(event), listener = std::move(listener)](const std::string& name) {
        if (name == event) listener();
    });
}

void Animator::play(std::string_view state) {
    if (!player_.rig()) return;
    if (!hasState(state)) return faults::missing("state", fmt::format("{} of {}", state, player_.rig()->path));
    // A state that does not loop starts over even while it plays.
    if (!player_.isPlaying(state) || !player_.current()->loop) enter(state, 0);
}

std::string Animator::state() const {
    return player_.current() ? player_.current()->name : "";
}

void Animator::setTrigger(std::string_view name) {
    if (isParameter(name)) {
        triggers_.emplace(name);
    } else {
        // A name that no transition uses is taken for a state, and played at once.
        play(name);
    }
}

void Animator::setInteger(std::string_view name, int value) {
    if (player_.rig() && !isParameter(name))
        faults::missing("parameter", fmt::format("{} of {}", name, player_.rig()->path));
    // Stored even when the name was reported, so `getInteger` still gives it back.
    parameters_[std::string(name)] = value;
}

int Animator::getInteger(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::advance(float seconds) {
    const RigPtr rig = player_.rig();
    if (!rig) return;
    // Made at the first advance, so changes that code makes to the nodes before then count as
    // their rest.
    if (!nodes_) nodes_ = std::make_unique<AnimatedNodes>(rig, node());
    const auto due = ranges::find_if(rig->transitions, [this](const auto& transition) { return isDue(transition); });
    if (due != rig->transitions.end()) {
        // Only the trigger that was used is cleared; others stay set for a later transition.
        triggers_.erase(due->trigger);
        enter(due->to, due->mix);
    }
    player_.advance(seconds * speed);
    // A listener may have handed the nodes over to code.
    if (isActiveAndEnabled()) nodes_->pose(player_);
}

void Animator::onCreate() {
    animateEachFrame(AnimationTurn::Animators, *this, [this](float seconds) { advance(seconds); });
}

void Animator::onDisable() {
    // Disabling the component alone keeps its state and parameters.
    if (!node().isActiveInTree()) restart();
}

void Animator::enter(std::string_view state, float mix) {
    // The state must have a clip, as the lookup is not tested; `play` and `restart` check before
    // they call.
    player_.play(state, player_.rig()->clips.find(state)->second->loops).mixDuration = mix;
}

void Animator::restart() {
    parameters_.clear();
    triggers_.clear();
    player_.clearTracks();
    if (player_.rig() && hasState(player_.rig()->startState)) enter(player_.rig()->startState, 0);
}

bool Animator::isDue(const rigs::Transition& transition) const {
    if (!transition.from.empty() && !player_.isPlaying(transition.from)) return false;
    if (!transition.trigger.empty() && !triggers_.contains(transition.trigger)) return false;
    // Values go on holding, and would start their state over in every frame.
    if (transition.from.empty() && transition.trigger.empty() && player_.isPlaying(transition.to)) return false;
    const TrackEntry* entry = player_.current();
    // `exit` is a fraction of the clip: 0.5 of a 2 s clip holds the transition back until the
    // track time reaches 1 s.
    if (entry && entry->trackTime < transition.exit * entry->duration()) return false;
    return ranges::all_of(transition.values,
                          [this](const auto& value) { return getInteger(value.first) == value.second; });
}

bool Animator::isParameter(std::string_view name) const {
    const auto names = [name](const rigs::Transition& way) { return way.trigger == name || way.values.contains(name); };
    return player_.rig() && ranges::any_of(player_.rig()->transitions, names);
}

} // namespace nursery
