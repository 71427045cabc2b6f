/*
 * Passes touches on the kettle, tin and bottle to the scene, which decides whether they count, and
 * lets the spoon be dragged to the bottle.
 */
#include "cooking/milk/eat_make_milk_items.h"

#include "cooking/milk/eat_make_milk_scene.h"

namespace nursery {

void EatMakeMilk_BinhNuocItem::onPointerDown() {
    EatMakeMilkScene::instance->TouchBinhNuoc();
}

void EatMakeMilk_HopSuaItem::onPointerDown() {
    EatMakeMilkScene::instance->TouchHopSua();
}

void EatMakeMilk_BinhSuaItem::onPointerDown() {
    EatMakeMilkScene::instance->TouchBinhSua();
}

void EatMakeMilk_SpoonItem::SetSpoonBoneOverride(bool carries) {
    // Bone mode and dragging change together, so the clip and the finger don't both move the
    // spoon.
    spoonBone->mode = carries ? BoneFollower::Mode::Override : BoneFollower::Mode::Follow;
    carries ? SetItemDrag_Enable() : SetItemDrag_Disable();
}

void EatMakeMilk_SpoonItem::onPointerDown() {
    ZLItemDrag::onPointerDown();
    EatMakeMilkScene::hideHint();
}

void EatMakeMilk_SpoonItem::onTriggerEnter(Collider& other) {
    ZLItemDrag::onTriggerEnter(other);
    // Colliders with other tags don't complete the step.
    if (other.node().tag == bottleTag) EatMakeMilkScene::instance->DragSpoonToBinhSuaFinished();
}

} // namespace nursery
