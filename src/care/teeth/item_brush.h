#pragma once

#include "care/teeth/item_brush_base.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery {

/// Draws one of the ten toothbrushes ("ban chai"), each of which has two pictures.
class ItemBrushSkin : public Component {
public:
    Sprite icon1, icon2;
    Ref<SpriteRenderer> rendererBrush;

    /// Draws only the first time.
    void GetSkin();
    void OnEventChangeIcon1();
    void OnEventChangeIcon2();

private:
    bool isInit = false;
};

namespace Teeth {

/// The toothbrush. A first press lays it out for the toothpaste; with that on it, it can be picked up.
class ItemBrush : public ItemBrushBase {
public:
    /// The tube that serves the brush, and the paste on the bristles.
    Ref<SkeletonAnimation> animBrush, animBrush2;
    Ref<ItemBrushSkin> itemBrushSkin;
    /// The tube opens, closes, spreads the paste, and waits open.
    std::string animOpen = "open", animClose = "dong", animDoing = "quet_kem", animOpenIdle = "idle2";
    /// The paste is on.
    bool canSelect2 = false;
    /// The teeth are clean.
    bool isComplete = false;

    /// The paste is going on, and the brush will soon be ready to be taken.
    bool isComingToHand() const { return isClickBrush && !canSelect2; }

    void Select() override;
    void Select2() override;
    void UnSelect() override;

    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(Collider& other) override;

private:
    void onClipEnd(TrackEntry& entry);
    void becomePickable();

    RoutineHandle coroutineWaitTutTeeth;
    bool canClickToothPaste = false;
    bool isSelect = false, isSelect2 = false, isClickBrush = false;
};

} // namespace Teeth
} // namespace nursery
