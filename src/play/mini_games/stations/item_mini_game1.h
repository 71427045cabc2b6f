#pragma once

#include "play/mini_games/stations/baby_quest.h"

namespace nursery::MiniGame1 {

/// A prop of a station: the region of an atlas that one of the skeleton's slots shows.
struct AttachmentInfo {
    std::string slotName, attachmentName;
    AtlasPtr atlasAsset;
    std::string regionName;
};

/// The station of one activity. Its skeleton is a baby's with props: the idle clip shows the props alone.
class ItemMiniGame1 : public Component {
public:
    /// The activity.
    int id = 0;
    Ref<SkeletonAnimation> anim;
    std::string idle, active;
    bool isLoop = true;
    Event<> onSelectStart, onUnSelect;
    std::vector<AttachmentInfo> dataAttachment;

    std::string oldAnim;
    /// A baby is at it, and no other is taken.
    bool isPlaying = false;

    void SetAttachmentItem();
    /// Takes the look of the delivered baby.
    void Init(const CharacterInfo& character);
    void Select();
    void UnSelect();

    void onStart() override;

private:
    Routine Activity();
};

} // namespace nursery::MiniGame1
