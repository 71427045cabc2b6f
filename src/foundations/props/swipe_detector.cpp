/*
 * Judges pointer strokes in world units as one of four swipes or a click. Despite their names,
 * fingerUp holds the stroke's start and fingerDown its latest point.
 */
#include "foundations/props/swipe_detector.h"

#include "engine/input/pointer.h"

namespace nursery {

void SwipeDetector::onUpdate() {
    if (pointer::pressed()) {
        fingerUp = fingerDown = pointer::worldPosition();
    } else if (pointer::held() ? !detectSwipeOnlyAfterRelease && type != SwipeType::Click : pointer::released()) {
        fingerDown = pointer::worldPosition();
        judge();
    }
}

void SwipeDetector::judge() {
    const Vec2 stroke = fingerDown - fingerUp;
    const Vec2 length = glm::abs(stroke);
    const auto swipe = [this](SwipeType result, const Action<>& handler) {
        handler();
        type = result;
        // The next stroke is measured from here, so one long drag can give several swipes.
        fingerUp = fingerDown;
    };

    // The longer axis decides; an exact diagonal such as (50, 50) meets neither condition and
    // becomes a click.
    if (length.y > SWIPE_THRESHOLD && length.y > length.x) {
        stroke.y > 0 ? swipe(SwipeType::Up, onSwipeUp) : swipe(SwipeType::Down, onSwipeDown);
    } else if (length.x > SWIPE_THRESHOLD && length.x > length.y) {
        stroke.x > 0 ? swipe(SwipeType::Right, onSwipeRight) : swipe(SwipeType::Left, onSwipeLeft);
    } else {
        type = SwipeType::Click;
    }
}

} // namespace nursery
