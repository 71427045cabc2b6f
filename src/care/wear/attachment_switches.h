#pragma once

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace nursery {

/// Shows the main pictures of some atlases on a skeleton's slots, and hides them again.
class SkeloSetAttachment : public Component {
public:
    struct AttachmentInfo {
        std::string slotName, attachmentName;
        AtlasPtr atlasAsset;
    };

    Ref<Skeleton> anim;
    std::vector<AttachmentInfo> dataAttachment;
    bool autoStart = false;

    void SetAttachmentItem();
    void TurnOffAttachmentItem();

    void onStart() override;
};

/// Puts regions of atlases on a skeleton's slots when its scene starts. The slots keep their colours.
class ItemAttachment : public Component {
public:
    struct AttachmentInfo {
        std::string slotName, attachmentName;
        AtlasPtr atlasAsset;
        std::string regionName;
    };

    Ref<Skeleton> anim;
    std::vector<AttachmentInfo> dataAttachment;

    void SetAttachmentItem();

    void onStart() override { SetAttachmentItem(); }
};

/// Switches one slot to one of the skeleton's own attachments when told to.
class ChangeAttachment : public Component {
public:
    std::string slotName, attachmentName;
    Ref<Skeleton> anim;

    void OnChange() { anim->setAttachment(slotName, attachmentName); }
};

} // namespace nursery
