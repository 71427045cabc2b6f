/*
 * Follows one press from `begin` through `move` to `end`, and decides between a click and a
 * scroll. The control and the scroll view are both found at the start, and the press can still
 * become a drag, which then rules out the click.
 */
#include "engine/ui/press.h"

#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace nursery {
namespace {

// Small fingers slide while they tap. Both are design pixels.
constexpr float dragThreshold = 32;
// Comes on top of the control's own padding: with 10 there, a release counts up to 50 pixels
// outside.
constexpr float releaseSlop = 40;

bool accepts(const Ref<Control>& control) {
    return control && control->isActiveAndEnabled() && control->interactable;
}

} // namespace

Control* controlOf(const Node& hit) {
    auto* control = hit.getInParents<Control>();
    return control && control->isActiveAndEnabled() ? control : nullptr;
}

void Press::begin(Node& hit, Vec2 position) {
    control_ = controlOf(hit);
    scrollView_ = hit.getInParents<ScrollView>();
    origin_ = last_ = position;
    dragging_ = false;
    if (scrollView_) scrollView_->grab();
    if (accepts(control_)) control_->onDown();
}

void Press::move(Vec2 position) {
    if (!scrollView_ || !scrollView_->isActiveAndEnabled()) return;
    const Affine toLocal = scrollView_->node().toWorld().inverse();
    const Vec2 travel = toLocal.direction(position - origin_);
    const float along = scrollView_->axis == ScrollView::Axis::Horizontal ? travel.x : travel.y;
    // Once dragging, a press stays so, even if the finger returns to where it began.
    dragging_ = dragging_ || (std::abs(along) > dragThreshold && scrollView_->canScroll());
    if (dragging_) scrollView_->drag(toLocal.direction(position - last_));
    // Also kept up to date before the threshold is passed, so the content starts with one small
    // step and does not jump by the whole travel.
    last_ = position;
}

void Press::end(Vec2 position, bool mayClick) {
    if (position != last_) move(position);
    if (const auto scrollView = std::exchange(scrollView_, nullptr)) scrollView->release();
    // The members are emptied before `onUp` and `click` run, so their listeners find this press
    // already over.
    const auto control = std::exchange(control_, nullptr);
    if (!control || !control->isActiveAndEnabled()) return;
    control->onUp();
    // Asked again after `onUp`, whose listeners may have disabled the control.
    if (!mayClick || dragging_ || !accepts(control)) return;

    // A control that has slid from under a still finger was tapped all the same.
    const Affine toLocal = control->node().toWorld().inverse();
    const Rect area = control->hitArea();
    const bool over = Rect{area.min - releaseSlop, area.max + releaseSlop}.contains(toLocal.point(position));
    if (over || glm::length(toLocal.direction(position - origin_)) < releaseSlop) control->click();
}

} // namespace nursery
