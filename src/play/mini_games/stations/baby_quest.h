#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/image.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery::MiniGame1 {

/// What a baby looks like.
struct CharacterInfo {
    std::string skin;
    /// The rig's resource path.
    std::string dataAsset;

    /// Starts a skeleton afresh as this baby.
    void applyTo(SkeletonAnimation& anim) const;
};

/// A baby who waits in the line, with a bubble that shows what it wants to do.
class BabyQuest : public Component {
public:
    Ref<ZLUIView> uiQuest;
    Ref<Image> imgIconQuest;
    Ref<SkeletonAnimation> anim;
    /// The ways of waiting.
    std::vector<std::string> nameAnim;

    int idQuest = 0;
    /// Its slot in the line.
    int index = 0;
    /// It has arrived, and can be dragged.
    bool isReady = false;
    CharacterInfo currentCharacterInfo;

    void Init(const CharacterInfo& character);
    void ShowQuest(int index, int idQuest, Sprite icon);
};

} // namespace nursery::MiniGame1
