/*
 * Lets a tissue be dragged to the mouth and reports presses, releases and wipes through two
 * callbacks. A press makes the sprite visible and records the grip, a drag moves the node, and a
 * release hides it and returns it to its start position. Contact with a collider tagged as the
 * mouth sends one wipe at once and more on a timer.
 */
#include "feeding/eat/tissue.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "feeding/eat/eat_cues.h"

namespace nursery {
namespace {

constexpr float secondsPerWipe = 0.5f;

} // namespace

void EatGiayLauItem::onCreate() {
    giayLauCollider2D = node().require<Collider>();
    iconGiayLau = node().require<SpriteRenderer>();
    iconGiayLau->color = Color::white().withAlpha(0);
}

void EatGiayLauItem::onStart() {
    origin_Pos = node().worldPosition();
}

void EatGiayLauItem::SetGiayLau_Enable() {
    giayLauCollider2D->setEnabled(true);
}

void EatGiayLauItem::SetGiayLau_Disable() {
    giayLauCollider2D->setEnabled(false);
}

void EatGiayLauItem::SetGiayLau_Finished() {
    node().setWorldPosition(origin_Pos);
    iconGiayLau->color.a = 0;
}

void EatGiayLauItem::onPointerDown() {
    // Keeps the distance between node and pointer, so the tissue does not jump to the pointer on
    // the first drag.
    offset = node().worldPosition() - pointer::worldPosition();
    iconGiayLau->color = Color::white();
    EatGiayLauItem_CallBack(Config::MOUSE_ITEM_TYPE::MOUSE_DOWN);
}

void EatGiayLauItem::onPointerDrag() {
    if (giayLauCollider2D->isEnabled()) node().setWorldPosition(pointer::worldPosition() + offset);
}

void EatGiayLauItem::onPointerTap() {
    EatGiayLauItem_CallBack(Config::MOUSE_ITEM_TYPE::MOUSE_UP_ASBUTTON);
}

void EatGiayLauItem::onPointerUp() {
    SetGiayLau_Finished();
    EatGiayLauItem_CallBack(Config::MOUSE_ITEM_TYPE::MOUSE_UP);
}

void EatGiayLauItem::onTriggerEnter(Collider& other) {
    if (other.node().tag == mouthTag) Wipe();
}

void EatGiayLauItem::onTriggerStay(Collider& other) {
    if (other.node().tag != mouthTag) return;
    timeStay += gameTime::delta();
    if (timeStay > secondsPerWipe) Wipe();
}

void EatGiayLauItem::Wipe() {
    // The wipe on entry restarts the count too, so the first repeat comes a little over 0.5 s
    // after contact.
    timeStay = 0;
    EatGiayLauItem_TriggerCollider_CallBack(mouthTag);
}

void EatHopGiayItem::StartAnimatiom() {
    eat::startWobble(node());
}

void EatHopGiayItem::StopAnimation() {
    eat::stopWobble(node());
}

} // namespace nursery
