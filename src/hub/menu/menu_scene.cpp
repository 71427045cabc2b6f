/*
 * Runs the hub from its start to the loading of the next scene. The start connects the buttons,
 * greets with the babies and launches a routine that deals shuffled requests one baby at a time,
 * then shows the hint hand. A tapped bubble opens the mini-game chooser, or remembers its baby and
 * asks for an interstitial whose completion loads the activity. The home button takes a separate
 * path: the views hide first, and the end of its own hiding loads the home scene.
 */
#include "hub/menu/menu_scene.h"

#include <algorithm>

#include "engine/base/dice.h"
#include "engine/base/ranges.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/ui_mini_game_base.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "foundations/utils/utils.h"
#include "hub/baby/baby_manager.h"
#include "hub/menu/menu_popup.h"
#include "services/ads/zandle_advertising.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

using Requests = std::vector<const ConfigBabyOrderInfo*>;

/// All but the last, which only the menu offers.
Requests shuffledRequests(const ConfigBabyOrder& all) {
    Requests requests;
    for (const ConfigBabyOrderInfo& request : all.listConfigBabyOrders) requests.push_back(&request);
    // Must come before the shuffle, while the last place still identifies the request. The test is
    // needed because pop_back on an empty vector is undefined.
    if (!requests.empty()) requests.pop_back();
    return Nuvo::UtilsExtension::Shuffle(requests);
}

// Gives the baby the first request that fits and removes it, so that no later baby gets the same
// entry. With A, B, C left and a baby suited only to B, it gets B and the next chooses from A and
// C. A one-year-old takes whatever comes first. If nothing fits, the baby idles.
void deal(Requests& requests, BabyManager& baby) {
    const auto first = ranges::find_if(requests, [&](const ConfigBabyOrderInfo* request) {
        return Config::isOneYearOld(baby.babyType) || request->suits(baby.babyType);
    });
    if (first == requests.end()) return baby.SetIdle();
    baby.InitQuest(**first);
    requests.erase(first);
}

} // namespace

void MenuScene::onStart() {
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().StopSound();
    ZandleManager::instance->LogCurrentScene("menu", lowerCase(node().name));
    ZandleAdvertising::InterstitialAdCompleted.add(this, &MenuScene::InterstitialAdCompleted);
    SoundManager::Ins().PlayMusicMain(1);
    homeBtn->OnPointerClickCallBack_Completed.add(this, &MenuScene::TouchHome);
    menuBtn->OnPointerClickCallBack_Completed.add(this, &MenuScene::TouchMenu);
    homeBtn->node().require<ZLUIView>().HideBehavior.onCallback_Completed.add(this, &MenuScene::HideView_Finished);
    Init();
}

void MenuScene::onDestroy() {
    ZandleAdvertising::InterstitialAdCompleted.remove(this);
}

void MenuScene::Init() {
    // The popup is filled with the requests here, before a tap on the menu button can open it.
    menuPopup->Init(*configBabyOrders);
    ResetViews();
    for (const Ref<BabyManager>& baby : listBabys)
        baby->InitBaby(Config::GAME_SCENE::Menu, {this, &MenuScene::BabyManager_CallBack});
    start(ShowViews_IEnumerator());
    start(TestQuest());
}

Routine MenuScene::TestQuest() {
    // This list belongs to the routine and survives its waits, shrinking with each deal.
    Requests listIndexConfigBaby = shuffledRequests(*configBabyOrders);
    ShowUnfinishedRequest();
    co_await seconds(dice::real(0, 2));
    for (const Ref<BabyManager>& baby : listBabys) {
        deal(listIndexConfigBaby, *baby);
        // This pause also follows the last baby. With three babies the hand is due after about 3
        // to 10 seconds: 0 to 2 at first, three times 1 to 2, and 0 to 2 at the end.
        co_await seconds(dice::real(1, 2));
    }
    co_await seconds(dice::real(0, 2));
    ShowTutQuest();
}

void MenuScene::ShowUnfinishedRequest() {
    if (Config::isCompleteQuestTemp) return;
    // Looks for the baby last picked, whose activity was not marked complete. If this hub does not
    // have it, nothing is played.
    const auto sad = ranges::find(listBabys, Config::currBabyType, [](auto& baby) { return baby->babyType; });
    if (sad == listBabys.end()) return;
    (*sad)->PlayQuestAnim(Config::GAME_SCENE::Diaper);
    SoundManager::Ins().PlaySoundOneTime(AudioType::PlayInSide_sad2, "PlayInSide");
}

void MenuScene::ShowTutQuest() {
    // The hand is drawn over every popup.
    if (menuPopup->isActiveAndEnabled() || menuPopup->uiMiniGame->isActiveAndEnabled()) return;
    GameSceneManager::instance().TutShow_Touch_HandGuide(Config::TUT_HANDGUIDE::MENU_QUEST, *tutTranformParent,
                                                         dice::pick(listQuestTranform)->worldPosition());
}

void MenuScene::TouchHome() {
    // A bubble tapped before the overlay is up would ask for a second scene. The gate opens when the button has gone.
    SettingZLUIButton::isClickAvaiable = false;
    // The home button's view must be in this list, since the end of its hiding is what triggers
    // the loading.
    for (const Ref<ZLUIView>& view : listViews) view->HideView();
}

void MenuScene::HideView_Finished() {
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Home);
}

void MenuScene::TouchMenu() {
    GameSceneManager::instance().TutHide_HandGuide();
    // The popup switches its node off after hiding. It has to be on again before it is shown,
    // which also makes it listen for interstitials.
    menuPopup->node().setActive(true);
    menuPopup->ShowPopup();
}

void MenuScene::BabyManager_CallBack(BabyManager& baby) {
    Config::resetEatQuest();
    GameSceneManager::instance().TutHide_HandGuide();
    Config::SetTutHandGuide(Config::TUT_HANDGUIDE::MENU_QUEST);

    const Config::GAME_SCENE scene = baby.currBabyOrderInfo->nameScene;
    if (scene == Config::GAME_SCENE::MenuMiniGame) {
        // No interstitial is awaited on this path, so the baby's type is recorded at once. On the
        // other path that happens at the completion.
        Config::currBabyType = baby.babyType;
        menuPopup->uiMiniGame->Show();
    } else {
        // Set before the request, as the completion handler does nothing without a baby.
        currBabyManager = baby;
        ZandleAdvertising::ShowInterstitialAd(nameOf(Config::ADS_TYPE::scene_menu_to_) + lowerCase(nameOf(scene)));
    }
}

void MenuScene::InterstitialAdCompleted() {
    // Taking the baby empties the field, so a second completion does not load again. One meant for
    // the menu popup finds it empty and is ignored here.
    const Ref<BabyManager> baby = std::exchange(currBabyManager, nullptr);
    if (!baby) return;
    Config::currBabyType = baby->babyType;
    GameSceneManager::instance().LoadNextScene(baby->currBabyOrderInfo->nameScene);
}

} // namespace nursery
