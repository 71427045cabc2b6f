#pragma once

#include <array>

#include "care/bath/item_toy.h"
#include "care/bath/rinse_foam.h"
#include "engine/paint/paint_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"
#include "feeding/soap/group_item_soap.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery::Shower {

/// The bath: fill the tub, wash and rinse the hair and the body, and play. The props drive its `step`.
class ShowerScene : public HomeSceneBase {
public:
    using Zones = std::vector<Ref<Eat_HandWashing_GroupItemSoap>>;

    static inline Ref<ShowerScene> instance;

    Ref<ZLUIButton> btnNext;
    Ref<SkeletonAnimation> baby;
    LayerMask layerItem = allLayers;
    /// The prop pressed last.
    Ref<ItemShower> currentItem;
    /// The sponge, and where it lies.
    Ref<Node> cottonItem;
    Vec2 posStartCurrentItem{0};
    Ref<ParticleSystem> effClapWaterLeft, effClapWaterRight;
    std::string animBabyClapWater;
    std::vector<std::string> animBabyWaterIdle2;
    /// The rinse: its beginning, its loop and its end.
    std::array<std::string, 3> animBabyHairWater;
    std::string animBabyLockUp, animBabySmile, animBabyCottonSmile;
    /// Follows the finger and soaps the hair zones.
    Ref<Node> boxHair;
    /// The hair zones and the body zones.
    Zones list_handDirtyCheck, list_bodyCheck;
    /// Active while there is foam to rinse.
    Ref<Node> parentHairDirty, parentBodyDirty;
    int step = 0;
    int countClap = 0;
    Ref<Animator> animHand;
    std::vector<Ref<ItemShowerPlayAnim>> itemPlay;
    /// Of the bubble wand, the bubble gun, the water pistol, the octopus, the pig, the swimmers and the ball.
    Ref<ParticleSystem> effGun, effGun2, effGunWater, effWaterConVoi, effWaterConLon, effWaterThuyenVit, effWaterBall;
    Ref<Node> boxHandBaby;
    std::string animGun = "2.2.bathe/4.play/water_gun";
    /// By the number of squirts, from none.
    std::vector<Sprite> iconGelHair, iconGelBody;
    Ref<SpriteRenderer> gelHairRender, gelBodyRender;
    /// Presses are ignored while a prop acts.
    bool isLock = false;
    /// 1 while the rub is open.
    int stateHair = 0, stateBody = 0;
    std::string lastAnimHandPlay;
    /// The sponge while it is held.
    Ref<ItemCotton> itemCotton;
    int countItemPlayed = 0;
    bool isTut = false;
    Ref<PaintManager> paintManager;
    /// Counted from 1.
    int indexShowerHair = 1;
    /// The shapes of hair foam; the first child of each holds its zones.
    std::vector<Ref<Node>> listShowerHairObj;
    Ref<ParticleSystem> efxHair;
    TexturePtr textureShowerHair;
    /// The hair foam in pieces, which the shower washes off.
    Ref<RinseFoam> rinseFoam;

    void onCreate() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

    // The course and its hints.

    int GetMinStepCanPlay() const { return isTut ? 2 : 1; }
    /// Counts a used prop; outside the tutorial the second shows the Next button.
    void CheckComplete();
    void PlayHand(const std::string& name, bool isForce = false);
    /// Hints the toys that have not been hinted; with few left, ends the tutorial.
    void ChooseOneItemPlay();
    void EndTutorial();
    bool IsTutorial() const { return isTut; }
    /// Completes the request and leaves.
    void GoToDrying();

    // The baby.

    void PlayAnim(const std::string& name, bool loop) { baby->play(name, loop); }
    void PlayAnim(const std::string& name, bool loop, const Action<>& atOnce);
    void PlayAnimSampo(const std::string& name, bool loop) { PlayAnim(name, loop); }
    void PlayAnimClapWater() { PlayAnim(animBabyClapWater, false); }
    void StopAnimCoverUp() { PlayAnim(animBabyHairWater[2], false); }
    void PlayIdle(bool loop);
    void SetHairWet(bool wet);
    void SetBodyWet(bool wet);
    void StopEffect();

    // The foam.

    bool CheckHandHairFinished() const;
    bool CheckBodyFinished() const;
    void ResetHair();
    void ResetBody();
    void SetGelHair(int n) { gelHairRender->sprite = iconGelHair.at(n); }
    void SetGelBody(int n) { gelBodyRender->sprite = iconGelBody.at(n); }
    void StartWaterToHair();
    void StartWaterToBody();
    void EndWaterToHair();
    void EndWaterToBody();

private:
    void pressProp();
    void rub();
    void letGo();
    void showNext();
    Routine IWaitTutOpenWater();

    void babyClipStarted(TrackEntry& entry);
    void babyClipEnded(TrackEntry& entry);
    void babySignalled(TrackEntry& entry, const std::string& event);

    void CheckHairComplete();
    void CheckBodyComplete();
    void InitShowerHair();
    void ShowShowerHairObj();
    void SetShowerHairFinished();
    /// Rinses the shape away.
    void SetShowerHair_XaNuoc();
    SpriteRenderer& hairShape() const;
    void armZones(const Zones& zones, AudioType sound);
};

} // namespace nursery::Shower
