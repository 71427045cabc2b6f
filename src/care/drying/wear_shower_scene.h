#pragma once

#include "care/bath/wet_look.h"
#include "care/drying/drying_tool.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery::WearShower {

/// After the bath: the towel, the dryer, the comb and the powder, one after another.
class WearShowerScene : public HomeSceneBase {
public:
    static inline Ref<WearShowerScene> Ins;

    Ref<SkeletonAnimation> baby;
    /// The baby's clips: under the dryer, under the towel, after the towel and the comb, after the dryer, at the
    /// beginning and the end, waiting for the powder, and after it.
    std::string animDryer, animWater, animIdleWet, animDryIdle, animIdleDried, animChalk, animHappy;
    std::string slotNameWater = wetLook::waterSlot;
    /// The tool in the hand, and where it was picked up.
    Ref<ItemTowel> currentItem;
    Vec2 posStartItem{0};
    LayerMask layerDefault = allLayers;
    Ref<ZLUIButton> btnNext;
    /// Decides which tool is on show.
    Ref<Animator> animItem;
    Ref<Animator> animHand;
    Ref<ParticleSystem> effHairComb;
    /// The progress of the towel, the dryer and the comb, from 0 to 1.
    float alphaWater = 0, countDryer = 0, countCombHair = 0;
    bool isCombHair = false;
    bool isPowdered = false;
    /// The pointer is ignored between two stages.
    bool isStop = false;

    void onCreate() override { Ins = this; }
    void onStart() override;
    void onUpdate() override;

    void PlayAnim(const std::string& name, bool loop) { baby->play(name, loop); }
    void PlayHand(const std::string& state) { animHand->play(state); }
    void SetHairWet(bool wet) { wetLook::setHair(*baby, wet); }
    void SetBodyWet(bool wet) { wetLook::setBody(*baby, wet); }
    /// Puts the held tool back.
    void UnSelectItem();

    /// One step of a stage; dropped while the progress bar still moves.
    void FadeWater();
    void Dryer();
    void CombHair();
    void ShowNext();

private:
    void pickUp();
    void endStage();
    /// Points at the next tool, unless a quick child has it already.
    void hint(const std::string& state);
    Routine IOfferTool(std::string handState);
    Routine IDryerOff();
    Routine ICombHairOff();

    std::string dueHint_ = "HandHide";
};

} // namespace nursery::WearShower
