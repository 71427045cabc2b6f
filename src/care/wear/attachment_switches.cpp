/*
 * Applies the configured list entry by entry through the skeleton helpers, in list order, so of
 * two entries for one slot the later is applied last.
 */
#include "care/wear/attachment_switches.h"

#include "hub/baby/skelo_utils.h"

namespace nursery {

void SkeloSetAttachment::onStart() {
    if (autoStart) SetAttachmentItem();
}

void SkeloSetAttachment::SetAttachmentItem() {
    for (const AttachmentInfo& item : dataAttachment)
        MyUtils::SkeloUtils::SetAttachment(*anim, item.slotName, item.attachmentName, item.atlasAsset);
}

void SkeloSetAttachment::TurnOffAttachmentItem() {
    // Needs only the slot name, so the picture's own fields play no part here.
    for (const AttachmentInfo& item : dataAttachment) MyUtils::SkeloUtils::OffSlot(*anim, item.slotName);
}

void ItemAttachment::SetAttachmentItem() {
    for (const AttachmentInfo& item : dataAttachment)
        MyUtils::SkeloUtils::Remap(*anim, item.slotName, item.attachmentName, item.regionName, item.atlasAsset);
}

} // namespace nursery
