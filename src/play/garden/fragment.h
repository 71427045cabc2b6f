#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "foundations/props/zl_item_drag.h"
#include "play/garden/config_out_site_fragments.h"

namespace nursery {

/// A puzzle piece on the garden's tray, which is placed as soon as it touches its spot.
class ItemOutSite_Fragment : public ZLItemDrag {
public:
    /// Is given the piece's id once it is placed.
    Action<int> ItemOutSite_Fragment_CallBack;
    Ref<SpriteRenderer> iconFragment;
    ConfigItemFragment configItemFragment;
    /// It is the highlighted piece.
    bool isSHowAnimation = false;

    void InitCallBack(Action<int> action) { ItemOutSite_Fragment_CallBack = std::move(action); }
    void InitOutSite_Fragment(const ConfigItemFragment& record);
    /// Pops up.
    void ShowFragment();
    /// Pulses.
    void ShowAnimation();

    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool isPlaced_ = false;
};

} // namespace nursery
