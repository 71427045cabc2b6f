#pragma once

#include "cooking/base/cooking_scene.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

/// Pizza: sauce (chili), cheese, sausage and green pepper (ot), then the microwave and the cutter (dao).
class EatMakePizzaScene : public CookingScene {
public:
    enum class MAKEPIZZA_STATE { START, MICOREWAVE_ON, MICOREWAVE_OFF };

    /// The pizza with its toppings and the microwave; the cutter.
    Ref<SkeletonAnimation> pizzaAnimation, daoAnimation;
    Ref<ZLItemTouch> touchChiliItem, touchCheeseItem, touchSausageItem, touchOtItem, touchMicrowaveItem, touchDaoItem;
    Ref<ParticleSystem> Efx_StarDone, Efx_StarFinish, Efx_FogMachine, Efx_FogPizza;
    Ref<Node> touchChiliTranform, touchCheeseTranform, touchOtTranform, touchMicroWaveTranform, touchDaoTranform;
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
};

} // namespace nursery
