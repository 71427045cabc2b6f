/*
 * Declares the pizza scene, which joins touch targets, two skeletons and four effects into one
 * recipe. Touch handlers start clips and delayed effects, and the two completion handlers move the
 * recipe on. The short inline helpers keep hint positions and effect timings in one place.
 */
#pragma once

#include "cooking/base/cooking_scene.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

/// Pizza: sauce (chili), cheese, sausage and green pepper (ot), then the microwave and the cutter (dao).
class EatMakePizzaScene : public CookingScene {
public:
    // Covers the microwave alone. Progress through the toppings is carried by the clip that is
    // playing, not by a state.
    enum class MAKEPIZZA_STATE { START, MICOREWAVE_ON, MICOREWAVE_OFF };

    /// The pizza with its toppings and the microwave; the cutter.
    Ref<SkeletonAnimation> pizzaAnimation, daoAnimation;
    Ref<ZLItemTouch> touchChiliItem, touchCheeseItem, touchSausageItem, touchOtItem, touchMicrowaveItem, touchDaoItem;
    // Efx_StarDone is shared by the four toppings, while the other three effects have one use
    // each.
    Ref<ParticleSystem> Efx_StarDone, Efx_StarFinish, Efx_FogMachine, Efx_FogPizza;
    // Places for the touch hints. The sausage has none here, as its hint uses the item's own node.
    Ref<Node> touchChiliTranform, touchCheeseTranform, touchOtTranform, touchMicroWaveTranform, touchDaoTranform;
    // Written by ResetViews and the microwave handler, which also reads it to choose between on
    // and off.
    MAKEPIZZA_STATE makePizzaState = MAKEPIZZA_STATE::START;

    EatMakePizzaScene();

    void onStart() override;
    void ResetViews() override;
    void ShowViews() override;
    void SetFinished() override;

private:
    void TouchChiliItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchCheeseItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchSausageItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchOtItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchMicrowaveItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void TouchDaoItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void PizzaAnimation_Complete(TrackEntry& entry);
    void DaoAnimation_Complete(TrackEntry& entry);

    void ShowTutorial_Touch_Chili() { showTouchHint(EAT_MAKEPIZZA_TOUCH_CHILIITEM, *touchChiliTranform); }
    void ShowTutorial_Touch_Cheese() { showTouchHint(EAT_MAKEPIZZA_TOUCH_CHEESEITEM, *touchCheeseTranform); }
    void ShowTutorial_Touch_Sausage() { showTouchHint(EAT_MAKEPIZZA_TOUCH_SAUSAGEITEM, touchSausageItem->node()); }
    void ShowTutorial_Touch_Ot() { showTouchHint(EAT_MAKEPIZZA_TOUCH_OT_ITEM, *touchOtTranform); }
    void ShowTutorial_Touch_MicroWave_ON() { showTouchHint(EAT_MAKEPIZZA_TOUCH_MICROWAVE_ON, *touchMicroWaveTranform); }
    // Points at the same place as the hint for switching on, but under its own hint id.
    void ShowTutorial_Touch_MicroWave_OFF() {
        showTouchHint(EAT_MAKEPIZZA_TOUCH_MICROWAVE_OFF, *touchMicroWaveTranform);
    }
    void ShowTutorial_Touch_Dao() { showTouchHint(EAT_MAKEPIZZA_TOUCH_DAO_ITEM, *touchDaoTranform); }

    void StopEfxOnStart() { stopAll({Efx_StarDone, Efx_StarFinish, Efx_FogMachine, Efx_FogPizza}); }
    // Delays count from the touch: 2.7 seconds for chili and cheese, 1.7 for sausage and 1.2 for
    // pepper. They need adjusting if those clips change length.
    Routine ShowEfx_StarDone() { return playAfter(2.7f, {Efx_StarDone}); }
    Routine ShowEfx_StarDoneItem() { return playAfter(1.7f, {Efx_StarDone}); }
    Routine ShowEfx_StarDoneOt() { return playAfter(1.2f, {Efx_StarDone}); }
    Routine ShowEfx_FogMachine() { return playAfter(1.3f, {Efx_FogMachine}, 3); }
    Routine ShowEfx_FogPizza() { return playAfter(1.3f, {Efx_FogPizza}, 2); }
    Routine ShowEfx_StarFinish() { return playAfter(0.05f, {Efx_StarFinish}); }
};

} // namespace nursery
