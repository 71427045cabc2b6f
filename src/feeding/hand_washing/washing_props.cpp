/*
 * Moves the washing tools with the finger, flips the tap between on and off, and counts the
 * towel's passes over each hand. Pointer and trigger events come in, and the owner hears the
 * outcome through callbacks it installs beforehand. Tools return to the position recorded in
 * onStart, so SetReset belongs after it; earlier it would send them to the zero default.
 */
#include "feeding/hand_washing/washing_props.h"

#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "feeding/eat/eat_cues.h"

namespace nursery {
namespace {

constexpr int restingOrder = 3, carriedOrder = 9;

// Killing a looping punch leaves the scale wherever the swing had got to, hence the reset to 1.
void calm(const SpriteRenderer& picture) {
    tween::kill(picture.node());
    picture.node().scale = Vec2(1);
}

void beckon(const SpriteRenderer& picture) {
    calm(picture);
    tween::punchScale(picture.node(), Vec2(0.1f), 1, 5, 1).ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
}

} // namespace

void HandWashingTool::onStart() {
    origin_Pos = node().worldPosition();
}

void HandWashingTool::SetReset() {
    setTouchable(false);
    goHome();
}

void HandWashingTool::onPointerDown() {
    offset = node().worldPosition() - pointer::worldPosition();
    iconWiper->sortingOrder = carriedOrder;
    callback_(Config::MOUSE_ITEM_TYPE::MOUSE_DOWN);
}

void HandWashingTool::onPointerDrag() {
    // Turning the collider off in the middle of a drag stops the tool, even while the finger moves
    // on.
    if (node().require<Collider>().isEnabled()) node().setWorldPosition(pointer::worldPosition() + offset);
}

void HandWashingTool::onPointerUp() {
    // Home comes first because goHome kills the pulse, and one that the callback starts has to
    // survive.
    goHome();
    callback_(Config::MOUSE_ITEM_TYPE::MOUSE_UP);
}

void HandWashingTool::setTouchable(bool touchable) {
    node().require<Collider>().setEnabled(touchable);
}

void HandWashingTool::pulse() {
    beckon(*iconWiper);
}

void HandWashingTool::goHome() {
    node().setWorldPosition(origin_Pos);
    iconWiper->sortingOrder = restingOrder;
    calm(*iconWiper);
}

void Eat_HandWahsing_BanhXaPhong::onTriggerEnter(Collider& other) {
    // Contacts during the 0.88 s after a played sound stay silent: of touches at 0, 0.5 and 1 s,
    // the first and last are heard.
    if (other.node().tag != "Hand" || isPlaySound) return;
    isPlaySound = true;
    start(SetPlayingSound_IEnumerator());
    eat::playOnce(AudioType::Eat_handwashing_soap);
}

Routine Eat_HandWahsing_BanhXaPhong::SetPlayingSound_IEnumerator() {
    co_await seconds(0.88f);
    isPlaySound = false;
}

void Eat_HandWashing_ItemWiper::onPointerDown() {
    calm(*iconWiper);
    HandWashingTool::onPointerDown();
}

void Eat_HandWashing_PushWater::SetPushWater_Enable() {
    node().require<Collider>().setEnabled(true);
}

void Eat_HandWashing_PushWater::SetPushWater_Disable() {
    node().require<Collider>().setEnabled(false);
}

void Eat_HandWashing_PushWater::SetPushWater_Animation() {
    beckon(*iconPushWater);
}

void Eat_HandWashing_PushWater::onPointerTap() {
    isOn = !isOn;
    isOn ? SetWater_On() : SetWater_Off();
}

void Eat_HandWashing_PushWater::SetWater_On() {
    // Calming has to precede the slide, since it kills tweens on the same node.
    calm(*iconPushWater);
    tween::localMoveY(iconPushWater->node(), handleDown, 0.2f);
    PushWater_CallBack(true);
}

void Eat_HandWashing_PushWater::SetWater_Off() {
    calm(*iconPushWater);
    tween::localMoveY(iconPushWater->node(), handleUp, 0.2f).ease(Ease::InQuad);
    PushWater_CallBack(false);
}

void Eat_HandWashing_ItemHandBlanket::onTriggerEnter(Collider& other) {
    if (other.node().tag != "Wiper") return;
    eat::playOnce(AudioType::Eat_handwashing_lautay);
    // Counts before reporting, so the first stroke arrives as 1.
    ItemHandBlanket_CallBack(isRight, ++indexCollision);
}

} // namespace nursery
