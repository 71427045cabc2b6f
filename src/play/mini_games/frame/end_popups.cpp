/*
 * Ends a mini game with a win or a lose popup, from which the player goes home or plays again. A
 * click first switches both buttons off, so that a second click cannot start another exit. The
 * ways out meet in leaveFor, which loads the scene once the view has hidden. After a loss, the
 * restart waits for the ad's completion event, and touchButtonType tells that handler which way to
 * go.
 */
#include "play/mini_games/frame/end_popups.h"

#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "services/ads/zandle_advertising.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::MiniGame {
namespace {

void report(void (ZandleManager::*log)(const std::string&)) {
    if (ZandleManager* analytics = ZandleManager::instance.get()) (analytics->*log)(nameOf(Config::minigameType));
}

} // namespace

void EndPopup::Show() {
    PopupBase::Show();
    offerButtons(true);
}

void EndPopup::offerButtons(bool on) {
    for (ZLUIButton* button : {&*btnHome, &againButton()}) {
        button->SetInteractable(on);
        button->node().setActive(on);
    }
}

void EndPopup::goHome() {
    leaveFor(nameOf(Config::GAME_SCENE::Menu));
}

void EndPopup::playAgain() {
    leaveFor(Config::loadingGame_NextScene);
}

void EndPopup::leaveFor(const std::string& scene) {
    // Hooked up before the hide starts, so that a hide that ends at once is not missed. The scene
    // name is captured by copy because the callback can outlive the argument.
    view->HideBehavior.onCallback_Completed.add(this, [this, scene] {
        node().setActive(false);
        GameSceneManager::instance().LoadNextScene(scene);
    });
    view->HideView();
}

void UIWin::onEnable() {
    report(&ZandleManager::LogMiniGame_Win);
}

void UIWin::OnClickHome() {
    offerButtons(false);
    goHome();
}

void UIWin::OnClickRestart() {
    offerButtons(false);
    report(&ZandleManager::LogMiniGame_Replay);
    playAgain();
}

void UIGameOver::onCreate() {
    ZandleAdvertising::InterstitialAdCompleted.add(this, &UIGameOver::InterstitialAdCompleted);
    report(&ZandleManager::LogMiniGame_Lose);
}

void UIGameOver::onDisable() {
    ZandleAdvertising::InterstitialAdCompleted.remove(this);
}

void UIGameOver::OnClickHome() {
    offerButtons(false);
    touchButtonType = TOUCH_BUTTON_TYPE::HOME;
    goHome();
}

void UIGameOver::OnClickRestart() {
    offerButtons(false);
    report(&ZandleManager::LogMiniGame_Replay);
    // Set before the ad is asked for, so the handler goes the right way even if the event comes
    // from within the call.
    touchButtonType = TOUCH_BUTTON_TYPE::RESTART;
    ZandleAdvertising::ShowInterstitialAd(nameOf(Config::ADS_TYPE::touch_replay_mini) + nameOf(Config::minigameType));
}

void UIGameOver::InterstitialAdCompleted() {
    if (touchButtonType == TOUCH_BUTTON_TYPE::HOME) return goHome();
    playAgain();
}

} // namespace nursery::MiniGame
