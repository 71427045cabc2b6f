/*
 * Shapes progress from 0 to 1 along a curve, and finds a curve by name. Both go by one numbering,
 * 1 + 3 * family + way, so the order of `Ease`, of `families` and of the three ways must agree.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace nursery {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    // The factor is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75.
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// After `Linear`, the eases come in families of three: in, out, and in-out, all made from the in curve.
struct Family {
    const char* name;
    float (*in)(float);
};

constexpr Family families[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3); }},
    {"Bounce", [](float t) { return 1 - bounceOut(1 - t); }},
};

} // namespace

float eased(Ease ease, float t) {
    // The ends are exact here, where a formula such as Elastic's is slightly off 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // Quad out is 5: index 4, family 1, way 1.
    const int index = int(ease) - 1;
    const auto in = families[index / 3].in;
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    // With Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> findEase(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    int value = 1;
    for (const Family& family : families) {
        for (const char* way : {"in", "out", "inOut"}) {
            if (name == std::string(way) + family.name) return Ease(value);
            ++value;
        }
    }
    return std::nullopt;
}

} // namespace nursery
