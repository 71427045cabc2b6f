/*
 * Runs a baby in the hub: it greets, asks for an activity with a clip and a bubble, and reacts to
 * touches by zone. InitQuest starts a timed routine that plays the request and shows the bubble;
 * the bubble's callbacks then animate the icon and, after hiding, switch the group off. Looping
 * clips are remembered in `lastAnimPlayed`, so that a reaction played once can hand back to them
 * on completion. A touch on the bubble records the baby in Config and calls the callback given to
 * InitBaby.
 */
#include "hub/baby/baby_manager.h"

#include <algorithm>

#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/base/ranges.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "foundations/utils/utils.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

using Zone = BabyConfig::BABY_HOME_TOUCH_TYPE;

constexpr float questDelay = 0.1f, restSeconds = 60;

/// The voice of each reaction, by zone.
const std::vector<AudioType> voices[] = {
    {AudioType::Menu_leg1, AudioType::Menu_leg2},
    {AudioType::Menu_hand1, AudioType::Menu_hand2, AudioType::Menu_hand3},
    {AudioType::Menu_belly1, AudioType::Menu_belly2, AudioType::Menu_belly3},
    {AudioType::Menu_head1, AudioType::Menu_head2, AudioType::Menu_head3},
};

bool isReaction(std::string_view animName) {
    for (const Zone zone : {Zone::FOOT, Zone::HAND, Zone::BELLY, Zone::HEAD})
        for (const bool isOneYearOld : {true, false})
            if (ranges::count(BabyConfig::touchReactions(zone, isOneYearOld), animName) > 0) return true;
    return false;
}

Tween pulse(Node& icon) {
    const float duration = dice::real(0.5f, 1);
    return tween::scale(icon, 1.1f, duration).ease(Ease::Linear).loops(dice::between(4, 9), Loop::Yoyo);
}

} // namespace

bool BabyManager::is1Y() const {
    return Config::isOneYearOld(babyType);
}

void BabyManager::onStart() {
    babyAnimation->completed.add(this, &BabyManager::BaybyAnimationCompleted);
    questBtn->OnPointerClickCallBack_Completed.add(this, &BabyManager::TouchQuest);
    ZLUIView& bubble = questGroup->require<ZLUIView>();
    bubble.ShowBehavior.onCallback_Completed.add(this, &BabyManager::SetAnimationIconQuest_Start);
    bubble.HideBehavior.onCallback_Completed.add(this, &BabyManager::HideQuestGroup_Finished);
    HelloBaby();
}

// Must come before a touch on the bubble, since TouchQuest calls the callback stored here. A node
// without a collider is accepted.
void BabyManager::InitBaby(Config::GAME_SCENE scene, Action<BabyManager&> callBack) {
    if (auto* whole = node().get<Collider>()) whole->setEnabled(false);
    currGameScene = scene;
    BabyManager_CallBack = std::move(callBack);
}

void BabyManager::HelloBaby() {
    std::string_view hello = dice::pick(BabyConfig::touchReactions(Zone::HAND, is1Y()));
    if (dice::value() > 0.5f) hello = dice::pick(BabyConfig::touchReactions(Zone::HEAD, is1Y()));
    // The first makes React ignore touches while the greeting plays; the second makes the greeting
    // loop afterwards if nothing else has been started.
    currentAnimPlay = lastAnimPlayed = hello;
    playOnce(hello);
}

// Leaves `lastAnimPlayed` alone, which lets the completion handler return to the looping clip.
void BabyManager::playOnce(std::string_view animName) {
    babyAnimation->play(animName).mixDuration = 0.5f;
}

void BabyManager::PlayAnim(std::string_view animName) {
    logger::debug("PlayAnim:{}", animName);
    if (animName.empty()) return logger::error("error anim name null");
    lastAnimPlayed = animName;
    babyAnimation->play(lastAnimPlayed, true);
}

void BabyManager::PlayQuestAnim(Config::GAME_SCENE scene) {
    // `at` throws for a scene without a request; StartQuest checks for one first.
    PlayAnim((is1Y() ? BabyConfig::ANIM_HOME_QUEST_1Y : BabyConfig::ANIM_HOME_QUEST_3Y).at(scene));
}

void BabyManager::SetIdle() {
    using namespace BabyConfig;
    if (dice::value() < 0.5f)
        PlayAnim(is1Y() ? ANIM_IDLE_NGOI_IDLE : ANIM_IDLE_DUNG_IDLE);
    else
        PlayAnim(is1Y() ? ANIM_IDLE_NGOI_IDLE2 : ANIM_IDLE_DUNG_IDLE2);
}

void BabyManager::InitQuest(const ConfigBabyOrderInfo& info) {
    // The address is kept and read again after the wait, so the order info must outlive the
    // routine.
    currBabyOrderInfo = &info;
    // The current baby, once its request is fulfilled, idles for 60 seconds before asking again;
    // the others ask after 0.1.
    const bool rests = int(babyType) == Config::currentBabyId && Config::isCompleteQuestTemp;
    if (rests) SetIdle();
    start(StartQuest(rests ? restSeconds : questDelay));
}

Routine BabyManager::StartQuest(float time) {
    co_await seconds(time);
    const Config::GAME_SCENE scene = currBabyOrderInfo->nameScene;
    if (BabyConfig::ANIM_HOME_QUEST_1Y.contains(scene)) {
        PlayQuestAnim(scene);
        ShowQuest();
    } else {
        logger::error("{}", nameOf(scene));
    }
}

void BabyManager::ShowQuest() {
    questBtn->SetInteractable(true);
    // HideQuestGroup_Finished switches the group off, so it has to be active again before its view
    // is shown.
    questGroup->setActive(true);
    imgQuest->sprite = currBabyOrderInfo->icon;
    questGroup->require<ZLUIView>().ShowView();
}

void BabyManager::HideQuest() {
    questBtn->SetInteractable(false);
    questGroup->require<ZLUIView>().HideView();
}

void BabyManager::HideQuestGroup_Finished() {
    questGroup->setActive(false);
}

void BabyManager::SetAnimationIconQuest_Start() {
    Node& icon = imgQuest->node();
    // Ends the loop left from an earlier showing, which would animate the same icon at the same
    // time.
    tween::kill(icon);
    tween::sequence(icon).insert(0, pulse(icon)).onComplete(this, &BabyManager::SetAnimationIconQuest);
}

// The punches start together and last at most 2 seconds, so the pulse inserted at 2 begins once
// they are over. Lengths are drawn once per call, so the endless loop repeats the same rhythm.
void BabyManager::SetAnimationIconQuest() {
    Node& icon = imgQuest->node();
    tween::kill(icon);
    tween::sequence(icon)
        .insert(0, tween::punchPosition(icon, Vec2(0.1f), dice::real(1, 2), 5, 1).ease(Ease::InBounce))
        .insert(0, tween::punchRotation(icon, 10, dice::real(1, 2), 5, 1).ease(Ease::InOutBack))
        .insert(0, tween::punchScale(icon, Vec2(0.1f), dice::real(1, 2), 5, 1).ease(Ease::InBounce))
        .insert(2, pulse(icon))
        .delay(dice::real(0.1f, 2))
        .loops(Tween::endless, Loop::Yoyo);
}

void BabyManager::TouchQuest() {
    // Config is set before the callback, so code run from it already sees this baby as current and
    // its request as open.
    Config::currentBabyId = int(babyType);
    Config::isCompleteQuestTemp = false;
    BabyManager_CallBack(*this);
    ZandleManager::instance->LogCharacter(lowerCase(nameOf(babyType)));
}

void BabyManager::React(Zone zone) {
    if (zone == Zone::NONE || babyAnimation->isPlaying(currentAnimPlay)) return;
    const auto reactions = BabyConfig::touchReactions(zone, is1Y());
    // One index serves clip and voice: BELLY with 1 gives 3.belly/2 and Menu_belly2.
    const int index = dice::index(reactions.size());
    currentAnimPlay = reactions[index];
    playOnce(currentAnimPlay);
    SoundManager::Ins().PlaySoundOneTime(voices[int(zone)].at(index), is1Y() ? "" : "Menu 1", true);
}

void BabyManager::BaybyAnimationCompleted(TrackEntry& entry) {
    if (isReaction(entry.name) || entry.name == BabyConfig::ANIM_EAT_JOWL) PlayAnim(lastAnimPlayed);
}

void BabyManager::SetInitScaleAnimation(float initScale) {
    babyAnimation->node().scale = Vec2(initScale);
}

void BabyManager::setFollowersActive(bool active) {
    for (const Ref<Node>& follower :
         {followFoot_Left, followFoot_Right, followHand_Left, followHand_Right, followHand_Head, followHand_Belly})
        follower->setActive(active);
}

void BabyManager::SetAnimation_Eating_ChangeJowl() {
    playOnce(BabyConfig::ANIM_EAT_JOWL);
}

void BabyHomeTouchManager::onPointerTap() {
    // A tap on UI lying over the baby must not count. Past this check the tutorial flag is cleared
    // even if React then ignores the tap.
    if (!Nuvo::Utils::GetPointerOverUIObject().empty()) return;
    Config::SetIsTutorialClickBaby(false);
    babyManager->React(babyHomeTouchType);
}

} // namespace nursery
