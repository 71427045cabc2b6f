/*
 * Gives the tools their shared behaviour: asking the step manager whose turn it is, matching a
 * collider to the tool's own dirt, and turning movement into strokes.
 */
#include "care/teeth/item_brush_base.h"

#include "care/teeth/brush_teeth_scene.h"
#include "engine/physics/collider.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::Teeth {

bool ItemBrushBase::IsReady() const {
    return scene().stepManager->CheckStep(id);
}

BrushTeethScene& ItemBrushBase::scene() {
    return *BrushTeethScene::Ins;
}

ItemDirty* ItemBrushBase::ownSpot(const Collider& other) const {
    auto* spot = other.node().get<ItemDirty>();
    return spot && spot->id == idCollision ? spot : nullptr;
}

void ItemBrushBase::rub(ItemDirty& spot, AudioType sound) {
    // Movement under 0.5 units counts for nothing. At 0.05 a stroke, a spot takes about twenty.
    if (glm::distance(node().worldPosition(), lastPosCheckChange) < 0.5f) return;
    lastPosCheckChange = node().worldPosition();
    SoundManager::Ins().PlaySoundOneTime(sound);
    spot.eff->node().setActive(true);
    spot.Clean(0.05f);
}

} // namespace nursery::Teeth
