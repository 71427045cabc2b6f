/*
 * Holds the toast scene's props and effects, with small helpers that pair each hint with its place
 * and each effect with its delay. The delays are in seconds from the moment the routine is
 * started, so they have to be retimed when an animation changes.
 */
#pragma once

#include "cooking/base/cooking_scene.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

/// Toast: the bread (banh) goes through the toaster (may nuong) onto a plate, and gets cheese and an egg.
class EatMakeBreadScene : public CookingScene {
public:
    // The toaster's callback reacts to `BREAD_PUTIN` and `BREAD_PUTOUT` only; in `START` a touch
    // would play nothing.
    enum class MAKBREAD_STATE { START, BREAD_PUTIN, NUONG, NUONG_FINISHED, BREAD_PUTOUT, END };

    Ref<SkeletonAnimation> breadAnimation;
    // The toaster has one prop for both of its touches.
    Ref<ZLItemTouch> touchBanhItem, touchMayNuongItem, touchCheeseItem, touchEggItem;
    Ref<ParticleSystem> Efx_MachineCloud, Efx_MachineCloud2, Efx_MachineFog, Efx_StarDone, Efx_StarFinish;
    Ref<Node> touchBread_Tranform, touchMayNuong_Tranform, touchCheese_Tranform, touchEgg_Tranform;
    MAKBREAD_STATE breadState = MAKBREAD_STATE::START;

    EatMakeBreadScene();

    void onStart() override;
    void ResetViews() override;
    void ShowViews() override;
    void SetFinished() override;

private:
    // The callbacks ignore their argument, so each kind of mouse event they are called with has
    // the same effect.
    void TouchBanhItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchMayNuongItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchCheeseItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchEggItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void BreadAnimation_Complete(TrackEntry& entry);

    void ShowTutorial_Touch_Bread() { showTouchHint(EAT_MAKEBREAD_TOUCH_BREAD, *touchBread_Tranform); }
    void ShowTutorial_Touch_MayNuong_ON() { showTouchHint(EAT_MAKEBREAD_TOUCH_MAYNUONG_ON, *touchMayNuong_Tranform); }
    void ShowTutorial_Touch_MayNuong_OFF() { showTouchHint(EAT_MAKEBREAD_TOUCH_MAYNUONG_OFF, *touchMayNuong_Tranform); }
    void ShowTutorial_Touch_Cheese() { showTouchHint(EAT_MAKEBREAD_TOUCH_CHEESE, *touchCheese_Tranform); }
    void ShowTutorial_Touch_Egg() { showTouchHint(EAT_MAKEBREAD_TOUCH_EGG, *touchEgg_Tranform); }

    void StopEfxOnStart() {
        stopAll({Efx_MachineCloud, Efx_MachineCloud2, Efx_MachineFog, Efx_StarDone, Efx_StarFinish});
    }
    Routine ShowEfx_Cloud() { return playAfter(1.2f, {Efx_MachineCloud, Efx_MachineCloud2}); }
    Routine ShowEfx_Fog() { return playAfter(2.5f, {Efx_MachineFog}); }
    // Plays the same fog as `ShowEfx_Fog`, this time after switching off.
    Routine ShowEfx_FogEnd() { return playAfter(0.5f, {Efx_MachineFog}); }
    // Cheese and egg share `Efx_StarDone`; only the delay differs, 2.6 seconds against 1.3.
    Routine ShowEfx_StarDoneChese() { return playAfter(2.6f, {Efx_StarDone}); }
    Routine ShowEfx_StarDoneEgg() { return playAfter(1.3f, {Efx_StarDone}); }
    Routine ShowEfx_StarFinish() { return playAfter(0.5f, {Efx_StarFinish}); }
};

} // namespace nursery
