/*
 * Lays a clip's curves, wobbles and layers over a pose at a given time and weight. `Clip::apply`
 * turns the play time into a time within each clip, `Curve::at` and `Wobble::at` give the values
 * there, and `layOver` combines them with what the pose already holds, so the order of calls
 * decides what shows.
 */
#include "engine/skeleton/data/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nursery::rigs {
namespace {

bool isMove(const Curve& curve) {
    return curve.blend == Blend::Move || curve.blend == Blend::Turn;
}

void layOver(std::vector<float>& pose, const Curve& curve, float time, float weight, bool additive) {
    float& value = pose[curve.channel];
    if (additive && isMove(curve)) {
        value += weight * curve.at(time, 0);
    } else if (curve.blend != Blend::Switch) {
        value += weight * (curve.at(time, value) - value);
    } else if (weight >= 0.5f) {
        value = curve.at(time, value);
    }
}

void addWobbles(std::vector<float>& pose, const Clip& clip, float time, float weight) {
    for (const Wobble& wobble : clip.wobbles) pose[wobble.channel] += weight * wobble.at(time);
}

} // namespace

float Curve::at(float time, float below) const {
    // Finds the first key later than `time`, so a key counts from its own moment and the span
    // divided by below is never zero.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return next->value.value_or(below);
    const Key& last = next[-1];
    const float from = last.value.value_or(below);
    if (next == keys.end() || !next->ease || blend == Blend::Switch) return from;
    return from +
           (next->value.value_or(below) - from) * eased(*next->ease, (time - last.time) / (next->time - last.time));
}

float Wobble::at(float time) const {
    const float share = std::clamp((time - from) / (to - from), 0.0f, 1.0f);
    return size * std::sin(2 * std::numbers::pi_v<float> * (share * cycles + phase));
}

void Clip::apply(std::vector<float>& pose, float trackTime, bool loop, float weight) const {
    if (weight == 0) return;
    // A layer's looks go under the clip's own, and its moves on top.
    const auto applyLayers = [&](bool moves) {
        for (const auto& layer : layers) {
            // Layers go round even when the clip itself plays once and holds its end.
            const float time = std::fmod(trackTime, layer->length);
            for (const Curve& curve : layer->curves)
                if (isMove(curve) == moves) layOver(pose, curve, time, weight, true);
            if (moves) addWobbles(pose, *layer, time, weight);
        }
    };
    const float time = loop ? std::fmod(trackTime, length) : std::min(trackTime, length);
    applyLayers(false);
    for (const Curve& curve : curves) layOver(pose, curve, time, weight, additive);
    addWobbles(pose, *this, time, weight);
    // A clip that is not additive pulls its channels toward its own values, which would weaken
    // moves laid down before it.
    applyLayers(true);
}

} // namespace nursery::rigs
