/*
 * Moves a content node behind a window, by pointer, by share or by its own momentum. All scrolling
 * goes through `scrollTo`, which keeps the distance between 0 and the slack. While held, only the
 * pointer's drags move the content and build up velocity; after the release `onUpdate` spends it.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace nursery {
namespace {

/// The share of its speed that a fling keeps after a second.
constexpr float glide = 0.08f;
// In design pixels a second; a fling at top speed falls below this after about 2.5 seconds.
constexpr float restingSpeed = 5;
/// Fast enough to be fun, slow enough to follow.
constexpr float topSpeed = 2500;

} // namespace

float ScrollView::slack() const {
    return content ? (UiRect::of(*content).size() - UiRect::of(node()).size())[along()] : 0;
}

bool ScrollView::canScroll() const {
    return slack() > 0.5f;
}

// Needs `content`. With the window's edge at -100, the content's at -200 and a position of 30, it
// is 70.
float ScrollView::scrolled() const {
    return (UiRect::of(node()).local().min - UiRect::of(*content).local().min - content->position)[along()];
}

// Callers check `canScroll` first, as the clamp needs a slack that is not negative.
void ScrollView::scrollTo(float distance) {
    content->position[along()] += scrolled() - glm::clamp(distance, 0.0f, slack());
}

float ScrollView::share(Axis asked, float whenAllFits) {
    layOutTree(node());
    if (asked != axis || !canScroll()) return whenAllFits;
    // The ends read as exactly 0 and 1, as callers compare with them.
    const float distance = scrolled();
    // A scrollable slack is above 0.5, so the two end zones cannot meet.
    return distance < 0.25f ? 0 : distance > slack() - 0.25f ? 1 : distance / slack();
}

void ScrollView::setShare(Axis asked, float share) {
    layOutTree(node());
    if (asked != axis || !canScroll() || std::isnan(share)) return;
    scrollTo(share * slack());
    velocity = Vec2(0);
}

float ScrollView::horizontalPosition() {
    return share(Axis::Horizontal, 0);
}

void ScrollView::setHorizontalPosition(float share) {
    setShare(Axis::Horizontal, share);
}

float ScrollView::verticalPosition() {
    return share(Axis::Vertical, 1);
}

void ScrollView::setVerticalPosition(float share) {
    setShare(Axis::Vertical, share);
}

void ScrollView::grab() {
    held_ = true;
    velocity = Vec2(0);
}

void ScrollView::drag(Vec2 delta) {
    if (!canScroll()) return;
    // Content that moves right or up hides less beyond its left or bottom edge, hence the minus.
    scrollTo(scrolled() - delta[along()]);
    const float speed = glm::clamp(delta[along()] / gameTime::step, -topSpeed, topSpeed);
    velocity[along()] = glm::mix(velocity[along()], speed, 0.3f);
}

void ScrollView::onUpdate() {
    if (held_ || !content) return;
    if (!canScroll()) {
        UiRect& rect = UiRect::of(*content);
        // Takes away the offset from the anchor, which brings short content back to rest.
        content->position[along()] -= rect.anchoredPosition()[along()];
        velocity = Vec2(0);
        return;
    }
    const float wanted = scrolled() - velocity[along()] * gameTime::step;
    scrollTo(wanted);
    // The power makes the decay over a second the same at any frame rate.
    velocity *= std::pow(glide, gameTime::step);
    // `wanted` is not clamped, so it shows when a fling has hit an end.
    if (wanted < 0 || wanted > slack() || glm::length(velocity) < restingSpeed) velocity = Vec2(0);
}

void ScrollView::onDisable() {
    held_ = false;
    velocity = Vec2(0);
}

} // namespace nursery
