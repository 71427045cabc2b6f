/*
 * Free functions that change what a skeleton shows, for skeletons in the world and in the UI
 * alike. Both SetAttachment forms go through Remap, which checks all its inputs before it touches
 * the slot, and they make the slot visible only if that succeeded. Visibility is just the slot's
 * colour, apart from the attachment it holds.
 */
#include "hub/baby/skelo_utils.h"

#include "engine/base/faults.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace nursery::MyUtils::SkeloUtils {
namespace {

bool missing(std::string_view kind, std::string_view name) {
    faults::missing(kind, name);
    return false;
}

} // namespace

Ref<Skeleton> skeletonOn(const Node& node) {
    // A node that carries both kinds yields the one in the world.
    if (auto* inWorld = node.get<SkeletonAnimation>()) return inWorld;
    return node.get<SkeletonGraphic>();
}

void SetSkin(Skeleton& skeleton, std::string_view nameSkin) {
    skeleton.setSkin(nameSkin);
    // An unknown skin name leaves the slots as they are.
    if (skeleton.hasSkin(nameSkin)) skeleton.setSlotsToSetupPose();
}

bool Remap(Skeleton& baby, std::string_view slotName, std::string_view attachmentName, std::string_view regionName,
           const AtlasPtr& atlas) {
    // The atlas is tested first because the region check dereferences it. All four checks precede
    // the first change, so a fault cannot leave a slot half changed.
    if (!atlas) return missing("atlas for", attachmentName);
    if (!baby.findSlot(slotName)) return missing("slot", slotName);
    if (!baby.hasAttachment(slotName, attachmentName)) return missing("attachment", attachmentName);
    if (!atlas->findRegion(regionName)) return missing("region", regionName);
    // The attachment must be in place first: the remap is given only the slot, not an attachment
    // name.
    baby.setAttachment(slotName, attachmentName);
    baby.remapAttachment(slotName, atlas, regionName);
    return true;
}

void SetAttachment(Skeleton& baby, std::string_view slotName, std::string_view attachmentPath,
                   std::string_view regionName, const AtlasPtr& atlasRegion) {
    // The path is a plain prefix with no separator added: "body/" and "dress" give "body/dress".
    // After a fault a hidden slot stays hidden.
    if (Remap(baby, slotName, std::string(attachmentPath).append(regionName), regionName, atlasRegion))
        OnSlot(baby, slotName);
}

void SetAttachment(Skeleton& baby, std::string_view slotName, std::string_view attachmentPath,
                   const AtlasPtr& atlasRegion) {
    // The name is read only from an atlas that exists; Remap then turns down a null one.
    if (Remap(baby, slotName, attachmentPath, atlasRegion ? atlasRegion->name() : "", atlasRegion))
        OnSlot(baby, slotName);
}

void OnSlot(Skeleton& baby, std::string_view slotName) {
    baby.slot(slotName).color = {1, 1, 1, 1};
}

void OffSlot(Skeleton& baby, std::string_view slotName) {
    baby.slot(slotName).color = {1, 1, 1, 0};
}

RigPtr ReloadSkeletonDataAsset(std::string_view rigPath) {
    return findRig(rigPath);
}

bool SkeletonDataAssetIsValid(const RigPtr& rig) {
    return rig != nullptr;
}

void ReinitializeComponent(Skeleton& skeleton) {
    // Setting the rig it already has is what restarts the skeleton. Without a rig nothing happens.
    if (SkeletonDataAssetIsValid(skeleton.rig())) skeleton.setRig(skeleton.rig());
}

} // namespace nursery::MyUtils::SkeloUtils
