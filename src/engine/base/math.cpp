/*
 * Builds, inverts and applies plane maps, and blends colours and steps numbers.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace nursery {

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    // At 90 degrees c is about 0 and s is 1, so the x axis goes to (0, scale.x) and the y axis to
    // (-scale.y, 0).
    const float c = std::cos(degrees * radiansPerDegree), s = std::sin(degrees * radiansPerDegree);
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
}

Affine Affine::inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine back{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Uses the inverted axes set just above: with scale 2 and origin (4, 0), the way back has
    // origin (-2, 0).
    back.origin = -back.direction(origin);
    return back;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::around(point(rect.centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Color mix(Color from, Color to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

// From 3 toward 10 by 2 gives 5, and toward 4 gives 4, without overshooting. `step` must not be
// negative, or the clamp's bounds would cross.
float moveToward(float value, float target, float step) {
    return std::clamp(target, value - step, value + step);
}

} // namespace nursery
