/*
 * Derives the time span of a whole animation from its enabled parts, and turns a direction into a
 * side of the screen.
 */
#include "engine/ui/ui_animation.h"

#include <algorithm>
#include <array>

namespace nursery {
namespace {

std::array<const UiAnimation::Timing*, 4> partsOf(const UiAnimation& animation) {
    return {&animation.move, &animation.rotate, &animation.scale, &animation.fade};
}

} // namespace

bool UiAnimation::enabled() const {
    return move.enabled || rotate.enabled || scale.enabled || fade.enabled;
}

float UiAnimation::startDelay() const {
    // Begins with the end, which no enabled part's start exceeds unless a duration is negative.
    // Parts of 0.2 + 0.3 and 0.1 + 0.6 end at 0.7 and start at 0.1; with no part enabled both are
    // 0.
    float first = totalDuration();
    for (const Timing* part : partsOf(*this))
        if (part->enabled) first = std::min(first, part->startDelay);
    return first;
}

float UiAnimation::totalDuration() const {
    float last = 0;
    for (const Timing* part : partsOf(*this))
        if (part->enabled) last = std::max(last, part->startDelay + part->duration);
    return last;
}

Vec2 sideOf(UiAnimation::Direction direction) {
    // In the order of the enumeration.
    static constexpr Vec2 sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1},  {-1, 1}, {0, 1},  {1, 1},
                                     {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {0, 0}};
    return sides[int(direction)];
}

} // namespace nursery
