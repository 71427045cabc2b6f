/*
 * Swings a value around its start and brings it back to rest, for punches and shakes. `dyingTurns`
 * lists the turning points as shrinking multiples of the amount, and `SwingRun` eases from each to
 * the next in equal times. The value is held by reference, so the target must be what owns it: the
 * run stops once the target is gone.
 */
#include <algorithm>

#include "engine/base/dice.h"
#include "engine/tween/tween_run.h"

namespace nursery::tween {
namespace {

/// Takes a value through turning points around its start, each a multiple of `amount`, and back to the start.
template <class Value>
class SwingRun final : public ProgressRun {
public:
    // Needs at least two turns, or the index in `apply` would wrap around; `dyingTurns` gives
    // three or more.
    SwingRun(Value& field, Value amount, std::vector<float> turns)
        : field_(field), amount_(amount), turns_(std::move(turns)) {}

private:
    void begin() override { rest_ = field_; }

    void apply(float share, float /*laps*/) override {
        // With turns 0, 1, -0.5, 0, a share of 0.5 gives 1.5: halfway from 1 to -0.5.
        const float along = share * float(turns_.size() - 1);
        // A share of 1 would otherwise start a stretch that has no end.
        const std::size_t swing = std::min(std::size_t(along), turns_.size() - 2);
        const float reach = glm::mix(turns_[swing], turns_[swing + 1], eased(ease, along - float(swing)));
        // Both ends give the exact start value, free of rounding.
        field_ = share <= 0 || share >= 1 ? rest_ : rest_ + amount_ * reach;
    }

    Value& field_;
    Value amount_, rest_{};
    std::vector<float> turns_;
};

// For 0.5 seconds, a vibrato of 8 and an elasticity of 0.5 there are 4 swings, through 0, 1,
// -0.375, 0.5 and 0.
std::vector<float> dyingTurns(float seconds, int vibrato, float elasticity) {
    const int swings = std::max(2, int(float(vibrato) * seconds));
    std::vector<float> turns{0};
    for (int i = 0; i < swings - 1; ++i)
        turns.push_back((1 - float(i) / float(swings)) * (i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f)));
    turns.push_back(0);
    return turns;
}

template <class Value>
Tween swing(Ref<Object> target, Value& field, Value amount, float seconds, std::vector<float> turns) {
    auto run = std::make_shared<SwingRun<Value>>(field, amount, std::move(turns));
    return Tween(launch(std::move(run), std::move(target), seconds));
}

} // namespace

Tween punch(Ref<Object> target, Vec2& field, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return swing(std::move(target), field, amount, seconds, dyingTurns(seconds, vibrato, elasticity));
}

Tween punchPosition(Node& node, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return punch(node, node.position, amount, seconds, vibrato, elasticity);
}

Tween punchScale(Node& node, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return punch(node, node.scale, amount, seconds, vibrato, elasticity);
}

Tween punchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return swing(node, node.rotation, degrees, seconds, dyingTurns(seconds, vibrato, elasticity));
}

Tween shakeRotation(Node& node, float degrees, float seconds, int vibrato, float randomness) {
    auto turns = dyingTurns(seconds, vibrato, 1);
    const float side = dice::value() < 0.5f ? -1 : 1;
    // The side is drawn once, so the swings still alternate. A randomness of 90 halves each draw:
    // a draw of 0.6 leaves 0.7 of the turn. The zeros at both ends stay zero.
    for (float& turn : turns) turn *= side * (1 - dice::value() * std::clamp(randomness / 180, 0.0f, 1.0f));
    return swing(node, node.rotation, degrees, seconds, std::move(turns));
}

} // namespace nursery::tween
