/*
 * Swaps pictures on a skeleton by filling `slotList` and then remapping each pair in it. The
 * SetSlotList methods only prepare the list; the ChangeClothes methods also apply it, and need
 * `skeletonAnimation` to be set by then.
 */
#include "hub/baby/atlas_region_loader.h"

#include "hub/baby/skelo_utils.h"

namespace nursery {

void RegionLoader::setSlotList(const std::string& slot, const std::string& folder, const std::string& region) {
    atlasHolder = Atlas::find(folder + region + "_Atlas");
    slotList = {{slot, region, folder + region, atlasHolder}};
}

void RegionLoader::applySlotList() {
    for (const SlotRegionPair& pair : slotList)
        MyUtils::SkeloUtils::Remap(*skeletonAnimation, pair.slotName, pair.attachmentName, pair.regionName, pair.atlas);
}

void BabyAtlasRegionLoader::ChangeClothes_Yowl(const std::string& jowlName) {
    SetSlotList_ClothesYowl(jowlName);
    applySlotList();
}

void BabyAtlasRegionLoader::SetSlotList_ClothesYowl(const std::string& jowlName) {
    setSlotList("clothes/jowl", "clothes/jowl/", "jowl" + jowlName);
}

void AtlasRegionLoader::ChangeClothes(int clothesIndex, bool hasTopHand, bool hasBotHand) {
    SetSlotList(clothesIndex, hasTopHand, hasBotHand);
    applySlotList();
}

void AtlasRegionLoader::SetSlotList(int clothesIndex, bool /*hasTopHand*/, bool /*hasBotHand*/) {
    // Index 3 gives region dress3, attachment clothes/girl_3y/dress3 and atlas
    // clothes/girl_3y/dress3_Atlas.
    setSlotList("clothes/dress", "clothes/girl_3y/", "dress" + std::to_string(clothesIndex));
}

// Puts a loader without a node in `instance`, so callers still find one; the static pointer owns
// it until a later destroy replaces it.
void AtlasRegionLoader::onDestroy() {
    static std::unique_ptr<AtlasRegionLoader> detached;
    detached = std::make_unique<AtlasRegionLoader>();
    instance = detached.get();
}

} // namespace nursery
