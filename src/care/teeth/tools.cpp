/*
 * Lets the tube, cup and towel act on the dirt they touch. The tube and towel clean on contact,
 * while the cup starts the rinse only once its spot is clean; the end of the rinse clip then
 * completes its step.
 */
#include "care/teeth/tools.h"

#include "care/teeth/brush_teeth_scene.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::Teeth {

void ItemBottle::UnSelect() {
    eff->setActive(false);
    SoundManager::Ins().StopSound();
}

void ItemBottle::onTriggerStay(Collider& other) {
    auto* spot = other.node().get<ItemDirty>();
    if (!spot) return;
    if (spot->id == idCollision && !spot->isComplete) {
        SoundManager::Ins().PlaySoundOneTime(AudioType::BrushTeeth_water);
        eff->setActive(true);
        spot->eff->node().setActive(true);
        // The id serves as the amount: with the tube's 4, alpha goes from 1 straight to 0.
        spot->Clean(float(id));
    }
    if (spot->isComplete) stopWashing(*spot);
}

void ItemBottle::onTriggerExit(Collider& other) {
    if (auto* spot = other.node().get<ItemDirty>()) stopWashing(*spot);
}

void ItemBottle::stopWashing(ItemDirty& spot) {
    UnSelect();
    spot.eff->node().setActive(false);
}

void ItemCup::Select() {
    // The brush may still be out, because the scene keeps it until the brush's own isComplete is
    // set.
    itemBrush->UnSelect();
    scene().PlayAnimBeforeWater();
    scene().hideHand();
}

void ItemCup::onTriggerEnter(Collider& other) {
    ItemDirty* spot = ownSpot(other);
    if (!spot || !spot->isComplete) return;
    SoundManager::Ins().PlaySoundOneTime(AudioType::BrushTeeth_Mounth);
    node().setActive(false);
    spot->eff->node().setActive(false);
    scene().PlayAnimAfterWater();
}

void ItemTowel::Select() {
    towel->setActive(false);
    render->node().setActive(true);
    scene().hideHand();
    scene().PlayAnimWashFace();
}

void ItemTowel::UnSelect() {
    towel->setActive(true);
    render->node().setActive(false);
}

void ItemTowel::onTriggerStay(Collider& other) {
    ItemDirty* spot = ownSpot(other);
    if (spot && !spot->isComplete) rub(*spot, AudioType::BrushTeeth_face);
}

} // namespace nursery::Teeth
