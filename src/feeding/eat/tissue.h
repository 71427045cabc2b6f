#pragma once

#include "engine/base/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundations/config/enums.h"

namespace nursery {

/// The tissue (giay lau). It shows only while it is held, and wipes on touching the mouth and then twice a second.
class EatGiayLauItem : public Component {
public:
    using MouseCallback = Action<Config::MOUSE_ITEM_TYPE>;
    using WipeCallback = Action<const std::string&>;

    static constexpr const char* mouthTag = "Mouth";

    MouseCallback EatGiayLauItem_CallBack;
    /// Hears the tag of what was wiped.
    WipeCallback EatGiayLauItem_TriggerCollider_CallBack;

    void SetInitMouseCallBack(MouseCallback callback) { EatGiayLauItem_CallBack = std::move(callback); }
    void SetInitTriggerColliderCallBack(WipeCallback callback) {
        EatGiayLauItem_TriggerCollider_CallBack = std::move(callback);
    }
    void SetGiayLau_Enable();
    void SetGiayLau_Disable();
    /// Puts it back, unseen.
    void SetGiayLau_Finished();

    void onCreate() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerTap() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void Wipe();

    Ref<Collider> giayLauCollider2D;
    Ref<SpriteRenderer> iconGiayLau;
    Vec2 origin_Pos{0}, offset{0};
    float timeStay = 0;
};

/// The tissue box (hop giay), which wobbles while the mouth is to be wiped.
class EatHopGiayItem : public Component {
public:
    void StartAnimatiom();
    void StopAnimation();
};

} // namespace nursery
