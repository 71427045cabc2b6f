#pragma once

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

/// Changes a skeleton's look. A missing atlas, slot, attachment or region is recorded, and the look stays as it was.
namespace nursery::MyUtils::SkeloUtils {

/// The skeleton on a node, be it in the world or in the UI; empty without one.
Ref<Skeleton> skeletonOn(const Node& node);

/// Switches the skin and puts all slots back to their setup.
void SetSkin(Skeleton& skeleton, std::string_view nameSkin);

/// Puts an attachment on a slot and has it show a region of an atlas. The slot keeps its colour. False on a fault.
bool Remap(Skeleton& baby, std::string_view slotName, std::string_view attachmentName, std::string_view regionName,
           const AtlasPtr& atlas);

/// Re-maps the attachment `attachmentPath` + `regionName` onto that region, and shows the slot.
void SetAttachment(Skeleton& baby, std::string_view slotName, std::string_view attachmentPath,
                   std::string_view regionName, const AtlasPtr& atlasRegion);
/// Re-maps the attachment `attachmentPath` onto the atlas's main region, and shows the slot.
void SetAttachment(Skeleton& baby, std::string_view slotName, std::string_view attachmentPath,
                   const AtlasPtr& atlasRegion);

/// Makes a slot opaque white, or transparent. Its attachment stays.
void OnSlot(Skeleton& baby, std::string_view slotName);
void OffSlot(Skeleton& baby, std::string_view slotName);

/// The rig of a resource path, or null. Rigs are never changed once read, so there is nothing to clear first.
RigPtr ReloadSkeletonDataAsset(std::string_view rigPath);
bool SkeletonDataAssetIsValid(const RigPtr& rig);
/// Starts a skeleton afresh with its initial skin and no clips. Its listeners stay.
void ReinitializeComponent(Skeleton& skeleton);

} // namespace nursery::MyUtils::SkeloUtils
