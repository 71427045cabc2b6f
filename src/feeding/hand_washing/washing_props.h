#pragma once

#include "engine/base/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundations/config/enums.h"

namespace nursery {

/// What the soap bar and the towel share: carried by the finger while their collider is on, and home when let go.
class HandWashingTool : public Component {
public:
    /// The picture, on a child node.
    Ref<SpriteRenderer> iconWiper;
    Vec2 origin_Pos{0};
    /// From the finger to the tool.
    Vec2 offset{0};

    /// The callback hears `MOUSE_DOWN` and `MOUSE_UP`.
    void InitCallBack(Action<Config::MOUSE_ITEM_TYPE> callback) { callback_ = std::move(callback); }
    /// Puts it away: at home, at rest and untouchable.
    void SetReset();

    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

protected:
    void setTouchable(bool touchable);
    void pulse();

private:
    void goHome();

    Action<Config::MOUSE_ITEM_TYPE> callback_;
};

/// The soap bar.
class Eat_HandWahsing_BanhXaPhong : public HandWashingTool {
public:
    bool isPlaySound = false;

    void SetBanhXaPhong_Enable() { setTouchable(true); }
    void SetBanhXaPhong_Disable() { setTouchable(false); }
    void ShowBanhXaPhongSelected() { pulse(); }

    void onTriggerEnter(Collider& other) override;

private:
    Routine SetPlayingSound_IEnumerator();
};

/// The towel.
class Eat_HandWashing_ItemWiper : public HandWashingTool {
public:
    void SetWiper_Enable() { setTouchable(true); }
    void SetWiper_Disable() { setTouchable(false); }
    void ShowWiper_Animation() { pulse(); }

    void onPointerDown() override;
};

/// The tap, whose handle is pushed down for water.
class Eat_HandWashing_PushWater : public Component {
public:
    /// The handle's heights on its node.
    static constexpr float handleUp = 0.48f, handleDown = 0.16f;

    Ref<SpriteRenderer> iconPushWater;
    bool isOn = false;
    Action<bool> PushWater_CallBack;

    void SetInit(Action<bool> callback) { PushWater_CallBack = std::move(callback); }
    void SetPushWater_Enable();
    void SetPushWater_Disable();
    void SetPushWater_Animation();
    void SetWater_On();
    void SetWater_Off();

    void onPointerTap() override;
};

/// Counts the towel's strokes over one hand.
class Eat_HandWashing_ItemHandBlanket : public Component {
public:
    bool isRight = false;
    int indexCollision = 0;
    /// Hears the hand and the count.
    Action<bool, int> ItemHandBlanket_CallBack;

    void Init(Action<bool, int> callback) { ItemHandBlanket_CallBack = std::move(callback); }

    void onTriggerEnter(Collider& other) override;
};

} // namespace nursery
