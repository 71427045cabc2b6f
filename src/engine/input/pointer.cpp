/*
 * Turns what the window reports, perhaps several times between frames, into at most one pointer
 * change a frame. The finger functions check who owns the pointer at once and queue a report;
 * `advance` moves one report into the state that the queries read, and `sendToColliders` passes
 * the result to the node that was pressed. The two must run in that order in each frame, as the
 * second acts on the change that the first has set.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace nursery::pointer {
namespace {

enum class Change { None, Down, Move, Up, Cancel };

struct Report {
    Change change;
    Vec2 position;
};

struct State {
    /// As the window knows it, ahead of the frames.
    std::optional<Finger> owner;
    /// One report to a frame: a prop has followed the last move, and met what lies there, before it is dropped.
    std::deque<Report> reports;

    Change change = Change::None;
    Vec2 position{0};
    bool held = false;
    bool claimed = false;
    // Chosen at the press and kept until the release, so drags still reach it when the pointer has
    // moved off it.
    Ref<Collider> pressed;
};

State& state() {
    return perRun<State>();
}

bool takesPresses(const Collider* collider) {
    const auto& components = collider->node().components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return component->hearsPointer() && component->isActiveAndEnabled();
    });
}

Collider* listenerUnderPointer() {
    const auto hits = physics::raycastAll(worldPosition());
    const auto found = std::find_if(hits.begin(), hits.end(), takesPresses);
    return found == hits.end() ? nullptr : *found;
}

// Ownership ends here, but the frames learn of it only when the report's turn comes, so another
// finger may go down meanwhile. The report's position is a blank that `advance` does not read.
void lift(Change how) {
    state().owner.reset();
    state().reports.push_back({how, {}});
}

} // namespace

bool pressed() {
    return state().change == Change::Down;
}

bool held() {
    return state().held;
}

bool released() {
    return state().change == Change::Up || cancelled();
}

bool cancelled() {
    return state().change == Change::Cancel;
}

Vec2 screenPosition() {
    return state().position;
}

Vec2 worldPosition() {
    return Camera::main().screenToWorld(screenPosition());
}

void claim() {
    state().claimed = true;
}

bool isClaimed() {
    return state().claimed;
}

void fingerDown(Finger finger, Vec2 position) {
    // The same finger again means that its release was lost.
    if (state().owner == finger) cancel();
    if (state().owner) return;
    state().owner = finger;
    state().reports.push_back({Change::Down, position});
}

void fingerMove(Finger finger, Vec2 position) {
    if (state().owner != finger) return;
    auto& reports = state().reports;
    // A waiting move gives way to the newer one, so quick moves don't lengthen the queue. With a
    // press at (5, 5) and a move to (9, 9) waiting, a move back to (5, 5) leaves just the press.
    if (!reports.empty() && reports.back().change == Change::Move) reports.pop_back();
    const Vec2 latest = reports.empty() ? state().position : reports.back().position;
    if (position != latest) reports.push_back({Change::Move, position});
}

void fingerUp(Finger finger) {
    if (state().owner == finger) lift(Change::Up);
}

void cancel() {
    if (state().owner) lift(Change::Cancel);
}

void advance() {
    State& s = state();
    s.change = Change::None;
    if (s.reports.empty()) return;
    const Report report = s.reports.front();
    s.reports.pop_front();
    s.change = report.change;
    // Reads the change set just above, so the order matters. A lift leaves the position where the
    // pointer last was.
    s.held = !released();
    if (s.held) s.position = report.position;
    if (pressed()) s.claimed = false;
}

void sendToColliders() {
    State& s = state();
    // A claimed press clears the target, so its drags and release reach no collider either.
    if (pressed()) s.pressed = s.claimed ? nullptr : listenerUnderPointer();
    if (!s.pressed) return;
    Node& node = s.pressed->node();
    if (pressed()) {
        node.send(&Component::onPointerDown);
    } else if (held()) {
        // Sent in each later frame of the hold, whether or not the pointer moved.
        node.send(&Component::onPointerDrag);
    } else {
        // A prop that has been dragged behind another is still released over itself.
        const Collider& collider = *std::exchange(s.pressed, nullptr);
        if (!cancelled() && collider.isActiveAndEnabled() && collider.contains(worldPosition()))
            node.send(&Component::onPointerTap);
        node.send(&Component::onPointerUp);
    }
}

} // namespace nursery::pointer
