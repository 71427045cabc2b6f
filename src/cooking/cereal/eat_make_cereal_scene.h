#pragma once

#include "cooking/base/stirring_scene.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

using EatMakeCereal_TouchMilkItem = ZLItemTouch;
using EatMakeCereal_TouchCerealItem = ZLItemTouch;
using EatMakeCereal_TouchSpoonItem = ZLItemTouch;
using EatMakeCerea_BatItem = StirBowl;
using EatMakeCereal_SpoonItem = StirSpoon;

/// Cereal (ngu coc): milk from the carton (hop sua), a chosen cereal from its box, and stirring.
class EatMakeCerealScene : public StirringScene {
public:
    enum class MAKECEREAL_STATE { START, TOUCH_MILK, DOSUA, END };

    /// Where the box stands in the world, and how far it sweeps while it pours.
    static constexpr float boxRestX = 2.57f, boxSweepX = 3.7f;

    /// The carton, the box and the bowl.
    Ref<SkeletonAnimation> milkAnimation, cerealAnimation, batAnimation;
    Ref<EatMakeCereal_TouchMilkItem> touchMilkItem;
    Ref<EatMakeCereal_TouchCerealItem> touchCerealItem;
    Ref<EatMakeCereal_TouchSpoonItem> touchSpoonItem;
    /// Has a child for each cereal, named by its id, that holds the effects of its pour.
    Ref<Node> parentEfx;
    Effects listEfx_DoNguCocChoosed;
    Ref<ParticleSystem> Efx_Change, Efx_SparkleAreaWhite;
    Ref<Node> touchHopSua_Tranform, touchCereal_Tranform, touchSpoon_Tranform, startSpoonDrag, endSpoonDrag;
    MAKECEREAL_STATE makeCerealState = MAKECEREAL_STATE::START;

    EatMakeCerealScene();

    void onStart() override;
    void ResetViews() override;
    void ShowViews() override;
    void SetFinished() override;

private:
    void TouchMilkItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void MilkAnimation_Complete(TrackEntry& entry);
    void ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state);
    void TouchCerealItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void CerealAnimation_Event(TrackEntry& entry, const std::string& event);
    void BatAnimation_Complete(TrackEntry& entry);
    void TouchSpoonItem_CallBack(Config::MOUSE_ITEM_TYPE);
    void SpoonAnimation_Complete(TrackEntry& entry);

    /// Gives the box, the bowl and the pour the look of the stored cereal.
    void showChosenCereal();
    Routine showEffectsOf(std::string event);

    void ShowTutorial_Touch_HopSua() { showTouchHint(EAT_MAKECEREAL_TOUCH_HOPSUA, *touchHopSua_Tranform); }
    void ShowTutorial_Touch_Cereal() { showTouchHint(EAT_MAKECEREAL_TOUCH_CEREAL, *touchCereal_Tranform); }
    void ShowTutorial_Touch_Spoon() { showTouchHint(EAT_MAKECEREAL_TOUCH_SPOON, *touchSpoon_Tranform); }
    void ShowTutorial_Drag_Spoon() { showDragHint(EAT_MAKEMILK_DRAG_SPOON, *startSpoonDrag, *endSpoonDrag); }
};

} // namespace nursery
