#pragma once

#include "care/teeth/item_brush.h"
#include "care/teeth/step_manager.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/animator.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery::Teeth {

/// At the sink before bed: brush the teeth, rinse, and wipe the face.
class BrushTeethScene : public HomeSceneBase {
public:
    static inline Ref<BrushTeethScene> Ins;

    Ref<ZLUIButton> btnNext;
    Ref<SkeletonAnimation> baby;
    /// Idle; idle with the teeth shown; waiting for the cup; rinsing; being wiped; happy.
    std::string animIdle, animIdleTeeth, animTeethWater1, animTeethWater2, animWashFace, animHappy;
    /// The sparkle of clean teeth.
    Ref<Node> effectTeeth;
    Ref<ParticleSystem> effectWaterTeeth;
    /// From the pointer to a held tool.
    Vec2 offsetMove{0, 0.2f};
    /// The tools' layer.
    LayerMask layerDefault = 0;
    Ref<StepManager> stepManager;
    Ref<Node> itemCup;
    Ref<Animator> animHand;
    /// Takes the brush out of its holder and puts it back.
    Ref<Animator> animBrush;
    /// This visit is the tutorial.
    bool isTut = false;

    static bool IsTutorial();
    static void EndTutorial();

    void OnClickNext();
    /// Puts the held tool back; the brush only once its work is done.
    void UnSelectItem();

    void PlayAnimBeforeWater() { baby->play(animTeethWater1); }
    void PlayAnimAfterWater() { baby->play(animTeethWater2); }
    void PlayAnimIdle() { baby->play(animIdle, true); }
    void PlayAnimHappy() { baby->play(animHappy); }
    /// Only the first time.
    void PlayAnimWashFace();

    void showHand(std::string_view state);
    void hideHand();
    /// Null where there is none.
    static ItemBrushBase* toolUnderPointer(LayerMask layers);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void press(ItemBrushBase& tool);
    void onClipEnd(TrackEntry& entry);
    Routine IPlayIdle();
    void finish();

    Ref<ItemBrushBase> currentItem;
    /// Pressed while it was coming to hand, and taken once it can be, if the finger stays down.
    Ref<ItemBrush> awaitedBrush;
    Vec2 posStartItem{0};
    bool isPlayWashFace = false;
    /// The brush has had its first press.
    bool isClickSelect1 = false;
};

} // namespace nursery::Teeth
