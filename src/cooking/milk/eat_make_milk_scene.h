#pragma once

#include "cooking/base/cooking_scene.h"
#include "cooking/milk/eat_make_milk_items.h"

namespace nursery {

/// The milk bottle: water from the kettle (binh nuoc), a spoonful from the tin (hop sua), then the bottle (binh sua)
/// is closed and shaken.
class EatMakeMilkScene : public CookingScene {
public:
    enum class MAKEMILK_STATE {
        START,
        DO_NUOC,
        DO_NUOC_FINISHED,
        DO_SUA,
        DO_SUA_FINISHED,
        BINH_SUA_DONGNAP,
        BINH_SUA_LACSUA,
        END
    };

    static inline Ref<EatMakeMilkScene> instance;

    /// The bottle is two skeletons that play alike, its back and its front, so that the powder falls between them.
    Ref<SkeletonAnimation> binhnnuoc, binhsua, binhsua2, hopsua;
    Ref<EatMakeMilk_BinhNuocItem> binhnuocItem;
    Ref<EatMakeMilk_HopSuaItem> hopsuaItem;
    Ref<EatMakeMilk_BinhSuaItem> binhsuaItem;
    Ref<EatMakeMilk_SpoonItem> spoonItem;
    /// Steam over the bottle, and falling powder.
    Effects listEfx_FogBinhSua, listEfx_DoSua;
    Ref<Node> touchBinhNuocTranform, touchHopSuaTranform, touchBinhSuaTranform, spoonStartTranform, spoonEndTranform;
    MAKEMILK_STATE makeMilkState = MAKEMILK_STATE::START;

    EatMakeMilkScene();

    void onCreate() override {
        if (!instance) instance = this;
    }
    /// Unlike the other recipes, it lets the music play on.
    void onEnable() override {}
    void onStart() override;
    void Init() override;

    void TouchBinhNuoc();
    void TouchHopSua();
    void DragSpoonToBinhSuaFinished();
    void TouchBinhSua();

private:
    void SetBinhNuoc_Animation();
    void BinhNuoc_Animation_Finished(TrackEntry& entry);
    void SetHopSua_Animation();
    void HopSua_Animation_Finished(TrackEntry& entry);
    void SetBinhSua_Animation();
    void BinhSua_Animation_Finished(TrackEntry& entry);
    Routine SetEndMakeMilk();

    Routine BinhSua_SetAnim_DoNuoc();
    Routine ShowEfx_DoNuoc() { return playAfter(2.27f, listEfx_FogBinhSua); }
    /// No steam leaves a closed bottle.
    void HideEfx_DoNuoc() { stopAll(listEfx_FogBinhSua); }
    Routine BinhSua_SetAnim_DoSua();
    Routine ShowEfx_DoSua() { return playAfter(0.2f, listEfx_DoSua); }
    Routine HideEfx_DoSua();

    /// Takes a tap and moves on to `next`, if this is the state that the target waits in.
    bool accept(PressProp& target, MAKEMILK_STATE state, MAKEMILK_STATE next);
    void playBottle(std::string_view clip, bool loop = false);

    void ShowTutorial_Touch_BinhNuoc() { showTouchHint(EAT_MAKEMILK_TOUCH_BINHNUOC, *touchBinhNuocTranform); }
    void ShowTutorial_Touch_HopSua() { showTouchHint(EAT_MAKEMILK_TOUCH_HOPSUA, *touchHopSuaTranform); }
    void ShowTutorial_Drag_Spoon() { showDragHint(EAT_MAKEMILK_DRAG_SPOON, *spoonStartTranform, *spoonEndTranform); }
    void ShowTutorial_Touch_BinhSua() { showTouchHint(EAT_MAKEMILK_TOUCH_BINHSUA, *touchBinhSuaTranform); }
};

} // namespace nursery
