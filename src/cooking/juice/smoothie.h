#pragma once

#include "cooking/base/cooking_scene.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery {

/// The glass that the juice is poured into.
class EatMakeFruitJuice_Coc : public Component {
public:
    Ref<SkeletonAnimation> cocAnimation;

    void SetCoc_Skin(const std::string& name);
    void SetCoc_Rot_NuocHoaQua() { cocAnimation->play("rot"); }
};

/// A part of the blender that reports a touch. Its node needs a collider.
class SmoothieControl : public Component {
public:
    void InitCallBack(Action<Config::MOUSE_ITEM_TYPE> callback) { report = std::move(callback); }
    void SetTouch_Enable();
    void SetTouch_Disable();

protected:
    Action<Config::MOUSE_ITEM_TYPE> report;
};

/// Marks the blender's open top, whose node is tagged "Smoothie".
class EatMakeFruitJuice_Smoothie_Top : public Component {};

/// The blender's lid, which answers the press.
class EatMakeFruitJuice_Smoothie_Lap : public SmoothieControl {
public:
    void onPointerDown() override { report(Config::MOUSE_ITEM_TYPE::MOUSE_UP); }
};

/// The blender's switch, which answers the release.
class EatMakeFruitJuice_Smoothie_Switch : public SmoothieControl {
public:
    void onPointerTap() override { report(Config::MOUSE_ITEM_TYPE::MOUSE_UP_ASBUTTON); }
    void onPointerUp() override { report(Config::MOUSE_ITEM_TYPE::MOUSE_UP); }
};

/// The blender: open the lid, take the fruit, close, switch on, switch off, pour.
class EatMakeFruitJuice_Smoothie : public Component {
public:
    enum class Smoothie_State { START, START_CLICK, START_MOLAP, PUSH_FRUIT, DAY_NAP, XAY, TAT, ROT };

    /// Raised when the juice has been poured.
    Action<> EatMakeFruitJuice_Smoothie_CallBack;
    Ref<SkeletonAnimation> smoothieAnimation;
    Ref<EatMakeFruitJuice_Smoothie_Top> smoothie_Top;
    Ref<EatMakeFruitJuice_Smoothie_Switch> smoothie_Switch;
    Ref<EatMakeFruitJuice_Smoothie_Lap> smoothie_Lap;
    Ref<EatMakeFruitJuice_Coc> cocAniatmion;
    Smoothie_State state = Smoothie_State::START;
    /// They take the fruit's colour.
    Effects listEfxChangeColors;

    void InitCallBack(Action<> callback) { EatMakeFruitJuice_Smoothie_CallBack = std::move(callback); }
    void InitSmoothie();
    /// Skins the glass.
    void SetSkin(const std::string& name) { cocAniatmion->SetCoc_Skin(name); }
    /// Tips a fruit in.
    void SetPushFruitInSmoothie(const std::string& name);
    /// Closes the lid.
    void SetPushFruitFinished();
    void SetAnim_0() { smoothieAnimation->play("0", true); }
    void SetAnim_1Click() { smoothieAnimation->play("1.click", true); }
    void SetAnim_2MoLap() { smoothieAnimation->play("2.mo_nap"); }

    void onStart() override;

private:
    void SmoothieAnimation_Complete(TrackEntry& entry);
    void EatMakeFruitJuice_Smoothie_Lap_CallBack(Config::MOUSE_ITEM_TYPE type);
    void EatMakeFruitJuice_Smoothie_Switch_CallBack(Config::MOUSE_ITEM_TYPE type);
    void switchOn();
    void switchOff();
};

} // namespace nursery
