/*
 * Changes scenes in steps: the overlay fades in, a routine loads the scene whose name is kept in
 * Config, and the scene-loaded event fades the overlay out again. A failed load takes the same way
 * out by calling the event's handler itself. All fades share one image and one text, so each first
 * stops a fade-out still running. The hint methods share a single hand and record each step in
 * Config as it is shown.
 */
#include "foundations/loading/game_scene_manager.h"

#include "engine/base/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "foundations/config/config.h"
#include "foundations/hint/hand_guide.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery {
namespace {

// The fades run on real time: an overlay that stood still with the game would lock the screen.
constexpr float fadeSeconds = 0.5f;

} // namespace

GameSceneManager& GameSceneManager::instance() {
    if (!ins)
        ins = Prefab::load("UI/GameSceneManager").instantiate<GameSceneManager>(World::current().persistentRoot());
    return *ins;
}

void GameSceneManager::onStart() {
    scenes::loaded().add(this, &GameSceneManager::SceneLoaded);
}

void GameSceneManager::LoadNextScene(const std::string& nextSceneName, LoadSceneMode mode) {
    // The name waits in Config because the routine reads it only after the fade-in has ended.
    Config::loadingGame_NextScene = nextSceneName;
    OpenLoadingNextScene(mode);
}

void GameSceneManager::OpenLoadingNextScene(LoadSceneMode mode) {
    fadeIn(Color::white()).onComplete(this, [this, mode] { start(LoadBehindOverlay(mode)); });
}

Routine GameSceneManager::LoadBehindOverlay(LoadSceneMode mode) {
    co_await nextFrame();
    const auto load = scenes::load(Config::loadingGame_NextScene, mode);
    while (!load->isDone && load->progress < SceneLoad::ready) co_await nextFrame();
    if (load->failed) {
        // The overlay goes, and the scene that is open can be played on.
        if (load->contentFailed)
            logger::error("The content of the scene \"{}\" does not come", Config::loadingGame_NextScene);
        else
            logger::error("There is no scene \"{}\"", Config::loadingGame_NextScene);
        Config::loadingGame_NextScene = scenes::activeName();
        // Dropped, or the callback meant for this scene would run after some later load.
        onLoadSceneDone = nullptr;
        // No scene was loaded to raise the event, so its handler is called directly to make
        // buttons clickable again and close the overlay.
        SceneLoaded(scenes::activeName(), mode);
        co_return;
    }
    if (!onLoadSceneDone) co_return;
    co_await seconds(0.5f);
    // The member is emptied before the call, so the callback can itself set one for the next load
    // without losing it.
    std::exchange(onLoadSceneDone, nullptr)();
}

void GameSceneManager::SceneLoaded(const std::string& /*scene*/, LoadSceneMode /*mode*/) {
    SettingZLUIButton::isClickAvaiable = true;
    CloseLoadingNextScene();
}

void GameSceneManager::CloseLoadingNextScene() {
    // The overlay stays solid for half a second, fades to half opacity by the end of the first
    // second, and is then hidden at once.
    fadeOut(Color::white(), 0.5f, 0.5f);
}

void GameSceneManager::OpenLoading() {
    fadeIn(Color::black());
}

void GameSceneManager::CloseLoading() {
    fadeOut(Color::black(), 0, 0);
}

void GameSceneManager::HideLoadingImage() {
    imageLoading->node().setActive(false);
    txtLoading->node().setActive(false);
}

void GameSceneManager::showOverlay(Color tint) {
    // A fade-out that went on would take the overlay away in the middle of what comes now.
    closing_.kill();
    imageLoading->raycastTarget = true;
    imageLoading->color = txtLoading->color = tint;
    imageLoading->node().setActive(true);
    txtLoading->node().setActive(true);
}

Tween GameSceneManager::fadeIn(Color tint) {
    // Starts fully transparent, whatever the overlay showed before; text and image then fade
    // together, and the image's tween stands for both.
    showOverlay(tint.withAlpha(0));
    tween::fade(*txtLoading, 1, fadeSeconds).ease(Ease::OutQuart).realTime();
    return tween::fade(*imageLoading, 1, fadeSeconds).ease(Ease::OutQuart).realTime();
}

void GameSceneManager::fadeOut(Color tint, float delay, float endAlpha) {
    showOverlay(tint);
    // The pointer is let through when the fade begins, not when it ends, so the scene beneath can
    // be used while the overlay is still visible.
    closing_ = tween::sequence(this)
                   .insertCallback(delay, [this] { imageLoading->raycastTarget = false; })
                   .insert(delay, tween::fade(*imageLoading, endAlpha, fadeSeconds))
                   .insert(delay, tween::fade(*txtLoading, endAlpha, fadeSeconds))
                   .realTime()
                   .onComplete(this, &GameSceneManager::HideLoadingImage);
}

void GameSceneManager::TutShow_Touch_HandGuide(Config::TUT_HANDGUIDE step, Node& parent, Vec2 position,
                                               bool isCheckTut) {
    if (isCheckTut && Config::GetTutHandGuide(step)) return;
    HandGuide& hand = beginHint(step, parent, position);
    hand.SetShowHand(true);
    hand.SetTutClick();
}

void GameSceneManager::TutShow_Drag_HandGuide(Config::TUT_HANDGUIDE step, Node& parent, Vec2 posStart, Vec2 posEnd,
                                              float timeMove, float timeReload) {
    if (Config::GetTutHandGuide(step)) return;
    handGuide_DragSequence = beginHint(step, parent, posStart).loopDrag(posEnd, timeMove, timeReload);
}

void GameSceneManager::TutHide_HandGuide() {
    if (handGuide) handGuide->node().destroy();
    // The hand lives to the end of the frame, but a hint that follows at once needs a new one.
    handGuide = nullptr;
}

HandGuide& GameSceneManager::beginHint(Config::TUT_HANDGUIDE step, Node& parent, Vec2 position) {
    // The step counts as shown from the moment the hint begins, even if the player never follows
    // it.
    Config::SetTutHandGuide(step);
    if (!handGuide) handGuide = HandGuide::spawn(parent, position);
    // A drag loop left from an earlier hint would go on moving the hand, so it ends before either
    // kind of hint starts.
    handGuide_DragSequence.kill();
    return *handGuide;
}

} // namespace nursery
