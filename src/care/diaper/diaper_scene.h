#pragma once

#include "care/diaper/diaper_props.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery::Diaper {

/// The diaper change: two swipes open the tapes, the props lead on from one to the next, and a fresh diaper is picked.
class DiaperScene : public HomeSceneBase {
public:
    static inline Ref<DiaperScene> Ins;

    /// Its node also has a `BabyWear`.
    Ref<SkeletonAnimation> baby;
    std::string animCry, animSuprise, animDiaper, animHappy, animIdle;
    /// The bin, the dirty diaper, the wipe and the powder.
    Ref<Node> trash, diaperDirty, paper, chalk;
    Ref<Camera> _camera;
    LayerMask layerItemSource = 0, layerItemTarget = 0;
    /// The tapes.
    Ref<SkeletonAnimation> animStickLeft, animStickRight;
    std::string animStickOpen;
    Ref<Node> arrowLeft, arrowRight;
    /// The tray that holds the props.
    Ref<Node> parentItem;
    /// The guide: it shows what to do at each odd "step".
    Ref<Animator> anim;
    Ref<ParticleSystem> effChoose, effWin;

    void PlayAnimIntStep(int step);
    void PlayAnimIdle() { anim->setTrigger("idle"); }
    void ShowSwipeLeft() { OpenTape(isSwipeLeft, *animStickLeft, *arrowLeft); }
    void ShowSwipeRight() { OpenTape(isSwipeRight, *animStickRight, *arrowRight); }
    /// Once both tapes are open, takes the diaper off and brings the bin.
    void ShowSuprise();
    void EquipDiaper(std::string_view slotName, const std::string& regionName, const std::string& id);
    void WipeAppear();
    void WearDiaper() { baby->play(animSuprise, true); }

    void onCreate() override { Ins = this; }
    void onStart() override;
    void onUpdate() override;

private:
    void DressBaby();
    Routine ICry();
    void HandleProps();
    void OpenTape(bool& isOpen, SkeletonAnimation& tape, Node& arrow);
    void HideTapes();
    void Picked(UIItemBase* cell, Config::Item_State state);

    bool isSwipeLeft = false, isSwipeRight = false;
    /// The prop pressed last, and where it was then.
    Ref<ItemDiaperBase> currentItem;
    Vec2 posStartItem{0};
};

} // namespace nursery::Diaper
