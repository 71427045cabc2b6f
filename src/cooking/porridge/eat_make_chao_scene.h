#pragma once

#include "cooking/base/stirring_scene.h"
#include "cooking/porridge/eat_make_chao_items.h"

namespace nursery {

/// Porridge (chao): a chosen flour (bot), water from the jug (binh nuoc), a chosen vegetable, and stirring.
class EatMakeChaoScene : public StirringScene {
public:
    enum class MAKECHAO_STATE {
        START,
        TOUCH_BINH_NUOC,
        TOUCH_BINH_NUOC_FINISHED,
        CHOOSE_FLOUR,
        TOUCH_FLOUR,
        TOUCH_FLOUR_FINISHED,
        CHOOSE_FRUIT,
        CHOOSE_FRUIT_FINISHED,
        KHUAY_CHAO,
        KHUAY_CHAO_FINISHED,
        END
    };

    static inline Ref<EatMakeChaoScene> instance;

    /// The bowl with the flour box, and the jug.
    Ref<SkeletonAnimation> makeChaoAnimation, binhNuocAnimation;
    /// The pickers of the flour and of the vegetable.
    Ref<UIItemGroup> flourGroup, fruitGroup;
    Ref<EatMakeChao_BinhNuocItem> touchBinhNuocItem;
    Ref<EatMakeChao_TouchFlourItem> touchFlourItem;
    Ref<EatMakeChao_TouchSpoonItem> touchSpoonItem;
    /// Splashing water, falling flour, dust from the shaken box, steam, and the vegetable's sparkle.
    Effects listEfx_DoNuoc, listEfx_Flour, listEfx_LacBot, listEfx_FogBatNuoc, listEfx_StarFruit;
    Ref<ParticleSystem> efx_KhuayBot;
    Ref<Node> touchBinhNuocTranform, touchFlourTranform, touchSpoonTranform, startSpoonDragAA, endSpoonDragAA;
    MAKECHAO_STATE makeChaoState = MAKECHAO_STATE::START;

    EatMakeChaoScene();

    void onCreate() override {
        if (!instance) instance = this;
    }
    void onStart() override;
    void Init() override;
    void ResetViews() override;

    void TouchFlourItem();
    void TouchBinhNuoc();
    void TouchSpoonItem();
    void SetCheckKhuay(bool isMoving) override;
    void SetTouchUp_Spoon() override;

    void SetFlour_Attackment(const std::string& name) { makeChaoAnimation->setAttachment("xbox", name); }
    void SetFruit_Skin(const std::string& name) { makeChaoAnimation->setSkin(name); }

private:
    void ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state);
    void MakeChaoAnimation_Complete(TrackEntry& entry);
    void MakeChaoAnimation_Event(TrackEntry& entry, const std::string& event);
    void SpoonAnimation_Complete(TrackEntry& entry);

    void SetAnim_Start();
    void SetAnim_0HopBot();
    void SetAnim_1Dobot();
    void SetAnim_2BinhNuoc();
    void SetAnim_3DoNuoc();
    void SetAnim_4Rau(const std::string& vegetable);
    void SetAnim_5Thia();
    void SetAnim_6Khuay();

    void showPicker(UIItemGroup& picker);
    Routine showEffectsOf(std::string event, MAKECHAO_STATE state);
};

} // namespace nursery
