#pragma once

#include "care/bath/item_shower.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundations/sound/audio_type.h"

namespace nursery {

/// Beside a bath toy: draws one of several looks for it when the scene starts.
class ItemShowerAttachment : public Component {
public:
    struct ItemShowerAttachmentInfo {
        Sprite icon;
        std::string nameAnim;
        /// The baby takes the toy, and gives it back.
        Action<> onSetAttachment, onUnSetAttachment;
    };

    Ref<SpriteRenderer> render;
    std::vector<ItemShowerAttachmentInfo> listAttachment;
    int indexRandomItem = 0;

    const ItemShowerAttachmentInfo& GetNameAnim() const { return listAttachment.at(indexRandomItem); }

    void onStart() override;
};

namespace Shower {

/// A bath toy. It flies to the baby, who plays with it until another prop is pressed.
class ItemShowerPlayAnim : public ItemShower {
public:
    /// The baby's clip, and the hint's state.
    std::string nameAnim, nameHand;
    bool loop = false;
    bool isSelect = false;
    Ref<Node> posTarget;
    Vec2 poStart{0};
    /// What it grows to on its way, to be as big as in the baby's clip.
    float scaleInHand = 1;
    /// It has been hinted or used.
    bool isTut = false;
    AudioType audioTypePlaying{};

    void Select() override;
    void UnSelect() override;

    void onStart() override { poStart = node().worldPosition(); }

private:
    void handOver();
    const std::string& playClip() const;
};

} // namespace Shower
} // namespace nursery
