/*
 * Animates one bubble: hidden on creation, it swells with an overshoot when shown, then drifts,
 * pulses and glints without end until it is told to shrink. The end of the swelling starts the
 * endless part, and the end of the shrinking destroys or deactivates the node.
 */
#include "feeding/soap/item_soap.h"

#include "engine/base/dice.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"

namespace nursery {
namespace {

Vec2 smallStep() {
    return {dice::real(0.02f, 0.1f), dice::real(0.02f, 0.1f)};
}

float swingSeconds() {
    return dice::real(0.7f, 1.1f);
}

void wobble(const Tween& swing) {
    // The steps are offsets from the current value: a scale of 1 with a step of 0.05 swings
    // between 1 and 1.05. Random delays keep the motions and neighbouring bubbles out of step.
    swing.relative().delay(dice::real(0, 1)).loops(Tween::endless, Loop::Yoyo);
}

} // namespace

void Eat_HandWashing_ItemSoap::onCreate() {
    node().setActive(false);
    makeInvisible();
}

void Eat_HandWashing_ItemSoap::ShowItemSoap() {
    auto& picture = node().require<SpriteRenderer>();
    // What is left of an earlier soaping would hide the bubble again, and its endless fades would pile up.
    tween::kill(node());
    tween::kill(picture);
    node().setActive(true);
    makeInvisible();
    tween::fade(picture, dice::real(0.8f, 1), 0.5f);
    tween::scale(node(), 1, dice::real(0.4f, 1))
        .ease(Ease::OutBack)
        .onComplete(this, &Eat_HandWashing_ItemSoap::ShowItemSoap_Loop);
}

void Eat_HandWashing_ItemSoap::ShowItemSoap_Loop() {
    const Vec2 drift = smallStep(), swell = smallStep();
    const float glint = dice::real(0.1f, 0.2f);
    wobble(tween::localMove(node(), drift, swingSeconds()));
    wobble(tween::scale(node(), swell, swingSeconds()));
    wobble(tween::fade(node().require<SpriteRenderer>(), glint, swingSeconds()));
}

void Eat_HandWashing_ItemSoap::HideItemSoap() {
    shrink().onComplete(this, [this] { node().destroy(); });
}

void Eat_HandWashing_ItemSoap::HideItemSoapDontDestroy() {
    shrink().onComplete(this, [this] { node().setActive(false); });
}

void Eat_HandWashing_ItemSoap::makeInvisible() {
    node().require<SpriteRenderer>().color = {1, 1, 1, 0};
    node().scale = Vec2(0);
}

Tween Eat_HandWashing_ItemSoap::shrink() {
    tween::kill(node());
    // The fade lasts at most as long as the 1.5 s shrink, so the returned tween is the one whose
    // end may remove the node.
    tween::fade(node().require<SpriteRenderer>(), 0, dice::real(1, 1.5f));
    return tween::scale(node(), 0, 1.5f);
}

} // namespace nursery
