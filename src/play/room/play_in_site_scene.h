#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"
#include "hub/scene_base/home_scene_base.h"
#include "play/room/data_in_site.h"
#include "play/shared/game_state.h"

namespace nursery {

class ItemInSite;
namespace Nuvo {
class PlayInSiteMiniGameBase;
}

/// The play room: the baby plays with the toy that is tapped, and four of the toys open a board game.
class PlayInSiteScene : public HomeSceneBase {
public:
    static inline Ref<PlayInSiteScene> Ins;

    /// Of the open board; `None` without one.
    GameState gameState = GameState::None;
    /// Closes the board, and stands in for `backBtn` while one is open.
    Ref<ZLUIButton> btnBack;
    LayerMask layerItem = 0;
    Ref<Node> pillow;
    Ref<SkeletonAnimation> baby;
    DataInSiteScenes dataInSite;
    Ref<ItemInSite> oldItem;

    std::string idleAnim, clappingAnim, shakeHeadAnim;
    std::vector<std::string> happyAnim, sadAnim;
    /// Events of the baby's clips.
    std::string eventGun, eventHandStart, eventHandEnd;
    Ref<ParticleSystem> effGun, Efx_StarChange;
    /// On the baby's hand, and active between the two hand events.
    Ref<Node> boxHand;

    std::vector<Ref<Nuvo::PlayInSiteMiniGameBase>> miniGameControls;
    /// The shelves, which make way for a board while "out" is set.
    Ref<Animator> parentItem;
    Ref<Nuvo::PlayInSiteMiniGameBase> currentMiniGame;

    /// Holds back the toys and the back button.
    bool isLockUI = false;
    /// Holds back the toys.
    bool cantClickItem = false;

    void onCreate() override { Ins = this; }
    void onStart() override;
    void onUpdate() override;
    void TouchBack() override;

    void StartGame(int id);
    /// Brings the toys back once a board has closed.
    void EndGame();
    /// Ends the open board as won.
    void EndMiniGame();
    void OffTutorial();
    void ResetClickItem() { cantClickItem = false; }

    void StopEfxOnStart() { Efx_StarChange->stop(); }
    Routine ShowEfx_StarChange();

    void PlayBabyAnim(const std::string& name, bool loop) { baby->play(name, loop); }
    void PlayBabyIdle() { PlayBabyAnim(idleAnim, true); }
    void PlayBabyHappy();
    void PlayBabySad();
    void PlayBabyClapping();
    void PlayBabyShakeHead() { PlayBabyAnim(shakeHeadAnim, false); }
    /// True puts the hat on in place of the hairpin.
    void ChooseHairpin(bool isChoose);
    void ShowOrHidePillow(bool show) { pillow->setActive(show); }
    void Gun() { effGun->restart(); }

private:
    void SelectItem();
    void react(const DataInSiteScene& reaction);
    void blockToys();
    void onBabyComplete(TrackEntry& entry);
    void onBabyEvent(TrackEntry& entry, const std::string& name);
};

} // namespace nursery
