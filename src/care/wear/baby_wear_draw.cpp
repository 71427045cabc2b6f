/*
 * Changes the look of single slots: one component remaps a region after a delay, the other edits a
 * slot's shared material in place and later writes a saved copy back.
 */
#include "care/wear/baby_wear_draw.h"

#include "hub/baby/skelo_utils.h"

namespace nursery {

void BabyWearClothesDraw::onStart() {
    invoke("Wear", 1, [this] { Wear(); });
}

void BabyWearClothesDraw::Wear() {
    MyUtils::SkeloUtils::Remap(*anim, slotName, attachmentPath + regionName, regionName, atlasRegion);
}

void BabyWearSleepDraw::WearDraw(Skeleton& baby, std::string_view slot, TexturePtr mask, TexturePtr painted) {
    if (!baby.findAttachment(slot)) return;
    // Undoes earlier paint before the copy below is taken; otherwise the painted state would be
    // saved as the plain one.
    restore();
    materialBackup = baby.materialOf(slot);
    plain = *materialBackup;
    materialBackup->shader = Material::maskShader;
    materialBackup->textures["_MainTexMiddle"] = std::move(painted);
    materialBackup->textures["_MaskTex"] = std::move(mask);
}

void BabyWearSleepDraw::restore() {
    if (materialBackup) *materialBackup = plain;
}

} // namespace nursery
