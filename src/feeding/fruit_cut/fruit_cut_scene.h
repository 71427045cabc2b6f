#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "feeding/finish/kitchen_scene.h"
#include "feeding/fruit_cut/fruit_pieces.h"
#include "foundations/props/zl_item_touch.h"
#include "hub/picker/ui_item_base.h"

namespace nursery {

/// The fruit plate is prepared: choose a fruit, tap the knife, and lay the three pieces on their outlines.
class EatFruitCutScene : public KitchenScene {
public:
    static inline Ref<EatFruitCutScene> instance;

    /// The knife, and where it is tapped.
    Ref<SkeletonAnimation> daoAnimation;
    Ref<ZLItemTouch> touchDaoItem;
    /// The whole fruit.
    Ref<SpriteRenderer> fruit;
    Ref<ParticleSystem> efxFruitCut, efxChangeFruit;
    std::vector<Ref<EatFruitCut_ItemFruitCut>> listFruitCuts;
    std::vector<Ref<EatFruitCut_ItemFruitCut_Shadow>> listFruitShadows;
    int countFruitFinished = 0;
    /// The places of the hints.
    Ref<Node> touchDao_Tranform, startFruitTranform, endFruitTranform;

    EatFruitCutScene();

    void Init() override;
    void ResetViews() override;
    void ShowViews() override;
    void ShowFruit();
    /// A piece has been placed.
    void SetFruitFinished();
    /// Lets the knife rest after its cut.
    void DaoAnimation_Complete(TrackEntry& entry);

    void onCreate() override;
    void onStart() override;

private:
    Routine ShowFruitGroup();
    void ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state);
    void TouchDaoItem_CallBack(Config::MOUSE_ITEM_TYPE type);
    Routine ShowFruitCut_IEnumerator();
    void ShowTutorial_Touch_Dao();
    void ShowTutorial_DragFruit();
};

} // namespace nursery
