/*
 * Takes a value from where it is to a given end. Fields, node positions and colours are all turned
 * into a getter and a setter, which `start` wraps in a `ValueRun` and launches. The run reads its
 * start value when it begins and writes through the setter at each step. Getters and setters here
 * hold plain references, so the target has to be the owner of what they refer to.
 */
#include <glm/vec4.hpp>

#include "engine/tween/tween_run.h"

namespace nursery::tween {
namespace {

template <class Value>
class ValueRun final : public ProgressRun {
public:
    ValueRun(std::function<Value()> get, std::function<void(Value)> set, Value to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

private:
    void begin() override {
        from_ = get_();
        // Must come before the distance is measured: from 3 with a relative 2 the end is 5, and at
        // a speed of 4 that takes half a second.
        if (relative) to_ += from_;
        applySpeed(glm::distance(from_, to_));
    }

    void apply(float share, float laps) override {
        // The ends skip the ease, so they are exact; in between, an ease may go beyond 0 or 1.
        const float along = share >= 1 ? 1 : share <= 0 ? 0 : eased(ease, share);
        // Writes the end value itself, since the sum could miss it by a rounding error. Each
        // incremental lap adds the whole way again: from 0 to 10, halfway after two laps, gives
        // 25.
        set_(along == 1 && laps == 0 ? to_ : from_ + (to_ - from_) * (along + laps));
    }

    std::function<Value()> get_;
    std::function<void(Value)> set_;
    Value from_{}, to_;
};

template <class Value>
Tween start(Ref<Object> target, std::function<Value()> get, std::function<void(Value)> set, Value to, float seconds) {
    auto run = std::make_shared<ValueRun<Value>>(std::move(get), std::move(set), to);
    return Tween(launch(std::move(run), std::move(target), seconds));
}

template <class Value>
Tween startOnField(Ref<Object> target, Value& field, Value to, float seconds) {
    // The deduced function types choose the `value` overload that fits the field, so a colour is
    // split into channels there.
    const std::function get = [&field] { return field; };
    const std::function set = [&field](Value now) { field = now; };
    return value(std::move(target), get, set, to, seconds);
}

// As a vector, a colour can be subtracted, scaled and measured like the other values.
glm::vec4 channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Tween moveAlong(Node& node, int axis, float to, float seconds) {
    const auto get = [&node, axis] { return node.worldPosition()[axis]; };
    const auto set = [&node, axis](float now) {
        // Reads the place afresh at each step and changes one axis, so `moveX` and `moveY` can run
        // on one node together.
        Vec2 place = node.worldPosition();
        place[axis] = now;
        node.setWorldPosition(place);
    };
    // The value type is spelled out because it can't be deduced from lambdas.
    return start<float>(node, get, set, to, seconds);
}

} // namespace

Tween value(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return start(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween value(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return start(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween value(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    // The run works on four channels, and the caller's functions still see a `Color`.
    const auto getChannels = [get = std::move(get)] { return channels(get()); };
    const auto setChannels = [set = std::move(set)](glm::vec4 now) { set({now.r, now.g, now.b, now.a}); };
    return start<glm::vec4>(std::move(target), getChannels, setChannels, channels(to), seconds);
}

Tween field(Ref<Object> target, float& field, float to, float seconds) {
    return startOnField(std::move(target), field, to, seconds);
}

Tween field(Ref<Object> target, Vec2& field, Vec2 to, float seconds) {
    return startOnField(std::move(target), field, to, seconds);
}

Tween field(Ref<Object> target, Color& field, Color to, float seconds) {
    return startOnField(std::move(target), field, to, seconds);
}

Tween move(Node& node, Vec2 to, float seconds) {
    const auto get = [&node] { return node.worldPosition(); };
    const auto set = [&node](Vec2 now) { node.setWorldPosition(now); };
    return start<Vec2>(node, get, set, to, seconds);
}

Tween moveX(Node& node, float to, float seconds) {
    return moveAlong(node, 0, to, seconds);
}

Tween moveY(Node& node, float to, float seconds) {
    return moveAlong(node, 1, to, seconds);
}

Tween localMove(Node& node, Vec2 to, float seconds) {
    return field(node, node.position, to, seconds);
}

Tween localMoveX(Node& node, float to, float seconds) {
    // Refers to the one coordinate, which leaves the other free for another tween.
    return field(node, node.position.x, to, seconds);
}

Tween localMoveY(Node& node, float to, float seconds) {
    return field(node, node.position.y, to, seconds);
}

Tween scale(Node& node, Vec2 to, float seconds) {
    return field(node, node.scale, to, seconds);
}

Tween scale(Node& node, float to, float seconds) {
    return scale(node, Vec2(to), seconds);
}

Tween rotate(Node& node, float degrees, float seconds) {
    // Degrees are treated as a plain number: from 350 to 10 the node turns back through 340
    // degrees, not on through 20.
    return field(node, node.rotation, degrees, seconds);
}

} // namespace nursery::tween
