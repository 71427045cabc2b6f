/*
 * Two components for trying looks on a skeleton. One steps through numbered dresses at a button's
 * clicks, passing its skeleton and then the dress number to the shared AtlasRegionLoader instance.
 * The other is itself a region loader: it finds the skeleton on its own node at creation, then
 * applies a single-entry slot list at start.
 */
#include "hub/baby/look_trials.h"

#include "engine/base/log.h"
#include "engine/ui/control.h"
#include "hub/baby/skelo_utils.h"

namespace nursery {

void AnimationManager::onStart() {
    AtlasRegionLoader::instance->SetSkeletonAnim(skeletonAnimation);
    changeClothesButton->onClick.add(this, &AnimationManager::ChangeClothes);
}

void AnimationManager::ChangeClothes() {
    // From the default 3 the first click gives 4. At 8 the test 8 < 8 fails, so the next dress is
    // 3.
    currentClothesIndex = currentClothesIndex < lastDress ? currentClothesIndex + 1 : firstDress;
    SetCLothes(currentClothesIndex);
}

void AnimationManager::SetCLothes(int index) {
    // The loader instance is shared, so it is aimed at this skeleton again before each change.
    AtlasRegionLoader::instance->SetSkeletonAnim(skeletonAnimation);
    AtlasRegionLoader::instance->ChangeClothes(index);
}

void TestAtlasRegionLoader::onCreate() {
    SetSkeletonAnim(MyUtils::SkeloUtils::skeletonOn(node()));
}

void TestAtlasRegionLoader::onStart() {
    const std::string name = "swings";
    const auto logAttachment = [&] {
        if (const Attachment* shown = skeletonAnimation->findAttachment(name)) logger::error("{}", shown->name);
    };
    slotList = {{name, name, name, atlasHolder}};
    logAttachment();
    applySlotList();
    logAttachment();
}

} // namespace nursery
