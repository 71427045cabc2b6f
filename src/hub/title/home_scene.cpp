/*
 * The title screen wires its buttons, plays the views in and shows the baby a little later.
 * Pressing play stops the button's idle motion and hides the views, and the end of the play
 * button's own hide animation loads the menu. The setting buttons fan out from behind one button
 * according to `isSetting`. Opening the information popup, sharing and outside links go through
 * `AskParent`, while sound, music and language act at once.
 */
#include "hub/title/home_scene.h"

#include "engine/base/dice.h"
#include "engine/base/strings.h"
#include "engine/online/deployment.h"
#include "engine/online/device.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/localisation.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "hub/dialogs/parental_gate.h"
#include "hub/title/ui_info_game.h"
#include "hub/title/ui_language.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

constexpr float fanSpacing = 150;

void playClick() {
    SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_click);
}

float volumeOf(bool isOn) {
    return isOn ? SoundManager::volumeOn : SoundManager::volumeOff;
}

/// Where the deployment has no words of its own, the game's name and description are shared.
void shareGame() {
    const Deployment::Share& share = deployment::current().share;
    // The title is settled first because the fallback text is built from it. With neither set, the
    // text is "Little Nursery: " and the translated "About"; a link, if there is one, follows
    // after a space.
    const std::string title = share.title.empty() ? "Little Nursery" : share.title;
    const std::string text = share.text.empty() ? title + ": " + localisation::translate("About") : share.text;
    device::share(title, share.link.empty() ? text : text + " " + share.link);
}

} // namespace

void HomeScene::onStart() {
    ZandleManager::instance->LogCurrentScene("home", lowerCase(node().name));
    SoundManager::Ins().PlayMusicMain(1);

    // Both completions are hooked up before `ShowViews` starts the animations, so that neither can
    // be missed.
    ZLUIView& playView = playBtn->node().require<ZLUIView>();
    playBtn->OnPointerClickCallBack_Completed.add(this, &HomeScene::TouchPlay);
    playView.ShowBehavior.onCallback_Completed.add(this, &HomeScene::ShowView_Finished);
    playView.HideBehavior.onCallback_Completed.add(this, &HomeScene::HideView_Finished);
    btnSetting->onClick.add(this, &HomeScene::OnClickSetting);
    btnSound->onValueChanged.add(this, &HomeScene::OnClickSound);
    btnMusic->onValueChanged.add(this, &HomeScene::OnClickMusic);
    btnInfo->onClick.add(this, &HomeScene::OnClickInfo);
    btnShare->onClick.add(this, &HomeScene::OnClickShare);
    btnLanguage->onClick.add(this, &HomeScene::OnClickLanguage);
    ShowViews();

    // No baby of the hub waits out a request that it completed before the title.
    Config::isCompleteQuestTemp = true;
    Config::currentBabyId = -1;
    // Set without notifying, as the handlers would otherwise play a click and write the volume
    // again just from opening the screen. Any volume below `volumeOn` shows as off.
    btnSound->setOnWithoutNotify(SoundManager::VolumeSound() >= SoundManager::volumeOn);
    btnMusic->setOnWithoutNotify(SoundManager::VolumeMusic() >= SoundManager::volumeOn);
    logoAnimation->completed.add(this, &HomeScene::LogoAnimation_Completed);
    babyAnimation->node().setActive(false);
    // Puts the fan in its closed place without a visible slide.
    ShowSettingButtons(true);
    start(ShowBaby_IEnumerator());
}

void HomeScene::ShowViews() {
    for (const Ref<ZLUIView>& view : listViews) view->ShowView();
}

void HomeScene::HideViews() {
    for (const Ref<ZLUIView>& view : listViews) view->HideView();
}

void HomeScene::TouchPlay() {
    // The idle motion would hold the button at its full size while it hides.
    tween::kill(playBtn->node());
    HideViews();
}

void HomeScene::ShowView_Finished() {
    Node& button = playBtn->node();
    // Play can be pressed before the show animation ends. Starting the endless motion then would
    // undo the `kill` in `TouchPlay`.
    if (button.require<ZLUIView>().IsHiding()) return;
    // Width and height are drawn separately, so the button may grow one way and shrink the other,
    // such as 0.9 by 1.1.
    const Vec2 stretch{dice::real(0.9f, 1.1f), dice::real(0.9f, 1.1f)};
    tween::scale(button, stretch, 1).ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
    tween::punchRotation(button, dice::real(10, 15), 1, 5, 1).ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
}

// Only the play button's view is listened to, so it must be among `listViews`, or pressing play
// would never leave the title.
void HomeScene::HideView_Finished() {
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Menu);
}

void HomeScene::LogoAnimation_Completed(TrackEntry& entry) {
    // The name check lets just the intro hand over to the loop; a finished pass of "idle" does not
    // restart it.
    if (entry.name == "logo") logoAnimation->play("idle", true);
}

Routine HomeScene::ShowBaby_IEnumerator() {
    co_await seconds(0.8f);
    babyAnimation->node().setActive(true);
}

void HomeScene::OnClickSetting() {
    playClick();
    // Flipped before the call, since `ShowSettingButtons` picks the target places from it.
    isSetting = !isSetting;
    ShowSettingButtons(false);
}

void HomeScene::ShowSettingButtons(bool isStart) {
    const float x0 = btnSetting->node().position.x;
    for (Node* button :
         {&btnSound->node(), &btnMusic->node(), &btnInfo->node(), &btnShare->node(), &btnLanguage->node()}) {
        // Open, siblings 0, 1 and 2 stand 150, 300 and 450 from the setting button; closed, all
        // share its x. Reordering the nodes therefore reorders the fan.
        const float x = isSetting ? x0 + float(button->siblingIndex() + 1) * fanSpacing : x0;
        // A quick second press turns the buttons round from where they are, instead of leaving two
        // moves competing.
        tween::kill(*button);
        tween::localMoveX(*button, x, isStart ? 0 : 0.3f);
    }
}

void HomeScene::OnClickSound(bool isOn) {
    playClick();
    SoundManager::Ins().SetVolSound(volumeOf(isOn));
}

void HomeScene::OnClickMusic(bool isOn) {
    playClick();
    SoundManager::Ins().SetVolMusic(volumeOf(isOn));
}

void HomeScene::AskParent(Action<> then) {
    uIAskYourParent->Show([then](bool) { then(); });
}

void HomeScene::OpenLinkOurGame(const std::string& link) {
    // The link is captured by value, as the answer comes after this call has returned.
    AskParent([link] { device::openLink(link); });
}

void HomeScene::OnClickInfo() {
    playClick();
    AskParent({this, [this] { uiInfoGame->Show(); }});
}

void HomeScene::OnClickShare() {
    playClick();
    AskParent(shareGame);
}

void HomeScene::OnClickLanguage() {
    playClick();
    uiLanguage->Show();
}

} // namespace nursery
