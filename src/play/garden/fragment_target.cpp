/*
 * Takes a spot from a dark outline, through blinking, to the finished part. The collider is looked
 * up on creation, which must precede the other calls, and is on only while the spot waits for its
 * piece.
 */
#include "play/garden/fragment_target.h"

#include "engine/tween/tween.h"

namespace nursery {

void ItemOutSite_Fragment_Target::onCreate() {
    targetCollider2D = node().get<Collider>();
}

void ItemOutSite_Fragment_Target::InitFragmentTarget() {
    iconShadow->node().setActive(true);
    icon->color = Color::white().withAlpha(0);
    iconShadow->color = Color::black().withAlpha(0.8f);
    node().setActive(true);
    targetCollider2D->setEnabled(true);
}

void ItemOutSite_Fragment_Target::ShowAnimation() {
    // The highlight comes a moment late, when the piece may be in place already.
    if (!iconShadow->node().isActive()) return;
    targetCollider2D->setEnabled(true);
    iconShadow->sortingOrder = highlightOrder;
    // Full opacity first, so that the blink runs between 1 and 0.5 and not from wherever an
    // earlier one stood.
    iconShadow->color = Color::black();
    tween::kill(*iconShadow);
    tween::fade(*iconShadow, 0.5f, 0.5f).ease(Ease::OutBack).loops(Tween::endless, Loop::Yoyo);
}

void ItemOutSite_Fragment_Target::ShowFinished() {
    tween::kill(*iconShadow);
    iconShadow->node().setActive(false);
    icon->color = Color::white();
    efxFinished->node().setActive(true);
    efxFinished->play();
    targetCollider2D->setEnabled(false);
}

} // namespace nursery
