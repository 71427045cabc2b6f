#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "hub/baby/baby_config.h"

namespace nursery {

class Image;
class SkeletonAnimation;
class TrackEntry;
class ZLUIButton;
struct ConfigBabyOrderInfo;

/// A baby in the hub: it greets, asks for an activity in a bubble, and reacts to being touched.
class BabyManager : public Component {
public:
    BabyConfig::BABY_TYPE babyType{};
    Ref<SkeletonAnimation> babyAnimation;
    /// The bubble, which carries a view; its picture; its button.
    Ref<Node> questGroup;
    Ref<Image> imgQuest;
    Ref<ZLUIButton> questBtn;
    /// They move with the parts of the body.
    Ref<Node> followFoot_Left, followFoot_Right, followHand_Left, followHand_Right, followHand_Head, followHand_Belly;

    /// The request dealt to this baby, or null.
    const ConfigBabyOrderInfo* currBabyOrderInfo = nullptr;
    Config::GAME_SCENE currGameScene = Config::GAME_SCENE::Menu;
    /// Hears of a tap on the bubble.
    Action<BabyManager&> BabyManager_CallBack;

    void InitBaby(Config::GAME_SCENE scene, Action<BabyManager&> callBack);
    /// Shows the request shortly; or after a rest, if this baby has just had its last one fulfilled.
    void InitQuest(const ConfigBabyOrderInfo& info);
    /// Loops a clip, to which the baby returns after each reaction.
    void PlayAnim(std::string_view animName);
    /// Loops the clip with which a baby of this age asks for a scene, which must have one.
    void PlayQuestAnim(Config::GAME_SCENE scene);
    void SetIdle();
    void ShowQuest();
    void HideQuest();
    void TouchQuest();

    void SetTouchFoot() { React(BabyConfig::BABY_HOME_TOUCH_TYPE::FOOT); }
    void SetTouchHand() { React(BabyConfig::BABY_HOME_TOUCH_TYPE::HAND); }
    void SetTouchBelly() { React(BabyConfig::BABY_HOME_TOUCH_TYPE::BELLY); }
    void SetTouchHead() { React(BabyConfig::BABY_HOME_TOUCH_TYPE::HEAD); }
    /// Plays one of the zone's reactions with its voice, unless a reaction or the greeting is playing.
    void React(BabyConfig::BABY_HOME_TOUCH_TYPE zone);

    void SetInitScaleAnimation(float initScale);
    void SetAllFollow_Enable() { setFollowersActive(true); }
    void SetAllFollow_Disable() { setFollowersActive(false); }
    void SetAnimation_Eating_ChangeJowl();

    void onStart() override;

private:
    bool is1Y() const;
    void HelloBaby();
    Routine StartQuest(float time);
    void BaybyAnimationCompleted(TrackEntry& entry);
    void HideQuestGroup_Finished();
    void SetAnimationIconQuest_Start();
    void SetAnimationIconQuest();
    void playOnce(std::string_view animName);
    void setFollowersActive(bool active);

    /// The clip to return to, and the last reaction or greeting.
    std::string lastAnimPlayed, currentAnimPlay;
};

/// A part of a hub baby that can be tapped; its node has the collider.
class BabyHomeTouchManager : public Component {
public:
    BabyConfig::BABY_HOME_TOUCH_TYPE babyHomeTouchType = BabyConfig::BABY_HOME_TOUCH_TYPE::NONE;
    Ref<BabyManager> babyManager;

    void onPointerTap() override;
};

} // namespace nursery
