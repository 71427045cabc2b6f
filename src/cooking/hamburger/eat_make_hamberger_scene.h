/*
 * Declares a scene that leads through five taps on a single skeleton. Its props, hint places and
 * tap callbacks go together by step, so a new step needs one of each, as well as a branch in the
 * completion handler. The small inline methods bind a step to its hint and its star delay, which
 * keeps those values out of the control flow.
 */
#pragma once

#include "cooking/base/cooking_scene.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

/// The hamburger: the bun (banh) opens for lettuce (rau), cheese, tomato (ca chua) and meat, and closes again.
class EatMakeHambergerScene : public CookingScene {
public:
    Ref<SkeletonAnimation> hambergerAnimation;
    Ref<ZLItemTouch> touchBanhItem, touchRauItem, touchCheeseItem, touchCachuaItem, touchMeatItem;
    // Efx_StarDone is shared by lettuce, cheese and tomato, while Efx_StarFinish belongs to the
    // end.
    Ref<ParticleSystem> Efx_StarDone, Efx_StarFinish;
    Ref<Node> touchBanhTranform, touchRauTranform, touchCheeseTranform, touchCachuaTranform, touchMeatTranform;

    EatMakeHambergerScene();

    void onStart() override;
    void ResetViews() override;
    void ShowViews() override;
    void SetFinished() override;

private:
    void TouchBanhItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchRauItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchCheeseItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchCachuaItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchMeatItem_CallBack(Config::MOUSE_ITEM_TYPE);
    // Picks the next step by the name of the clip that ended.
    void HambergerAnimation_Complete(TrackEntry& entry);

    void ShowTutorial_Touch_Banh_Open() { showTouchHint(EAT_MAKEHAMBEGER_TOUCH_BANH_OPEN, *touchBanhTranform); }
    void ShowTutorial_Touch_Rau() { showTouchHint(EAT_MAKEHAMBEGER_TOUCH_RAU, *touchRauTranform); }
    void ShowTutorial_Touch_Cheese() { showTouchHint(EAT_MAKEHAMBEGER_TOUCH_CHEESE, *touchCheeseTranform); }
    void ShowTutorial_Touch_Cachua() { showTouchHint(EAT_MAKEHAMBEGER_TOUCH_CACHUA, *touchCachuaTranform); }
    void ShowTutorial_Touch_Meat() { showTouchHint(EAT_MAKEHAMBEGER_TOUCH_MEAT, *touchMeatTranform); }

    void StopEfxOnStart() { stopAll({Efx_StarDone, Efx_StarFinish}); }
    // The delays differ by filling and count from the tap, since the tap callbacks start these
    // routines. Each plays its effect once, as `times` is left at 1.
    Routine ShowEfx_StarDoneRau() { return playAfter(1.6f, {Efx_StarDone}); }
    Routine ShowEfx_StarDoneCheese() { return playAfter(1.5f, {Efx_StarDone}); }
    Routine ShowEfx_StarDoneCaChua() { return playAfter(1.2f, {Efx_StarDone}); }
    Routine ShowEfx_StarFinish() { return playAfter(0.5f, {Efx_StarFinish}); }
};

} // namespace nursery
