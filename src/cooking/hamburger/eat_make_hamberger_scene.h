#pragma once

#include "cooking/base/cooking_scene.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

/// The hamburger: the bun (banh) opens for lettuce (rau), cheese, tomato (ca chua) and meat, and closes again.
class EatMakeHambergerScene : public CookingScene {
public:
    Ref<SkeletonAnimation> hambergerAnimation;
    Ref<ZLItemTouch> touchBanhItem, touchRauItem, touchCheeseItem, touchCachuaItem, touchMeatItem;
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
    void HambergerAnimation_Complete(TrackEntry& entry);
};

} // namespace nursery
