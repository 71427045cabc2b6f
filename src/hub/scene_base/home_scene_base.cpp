/*
 * A scene starts by silencing leftover effects, wiring the back button and hiding its views, which
 * a routine shows after a pause. The steps are virtual, so a derived scene can replace one and
 * keep the rest, but an override of `Init` that skips the base must hide and show the views
 * itself.
 */
#include "hub/scene_base/home_scene_base.h"

#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "hub/baby/baby_manager.h"

namespace nursery {
namespace {

void stopEffects() {
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().StopSound();
}

} // namespace

void HomeSceneBase::onEnable() {
    SoundManager::Ins().PlayMusicMain(1);
}

void HomeSceneBase::onStart() {
    stopEffects();
    backBtn->OnPointerClickCallBack_Completed.add(this, &HomeSceneBase::TouchBack);
    Init();
}

void HomeSceneBase::onDestroy() {
    // The button may already be gone when the scene is torn down.
    if (backBtn) backBtn->OnPointerClickCallBack_Completed.remove(this);
}

void HomeSceneBase::Init() {
    ResetViews();
    start(ShowViews_IEnumerator());
}

BabyManager& HomeSceneBase::SpawnBaby(Node& parent) {
    // The current baby type is read at the moment of the call, so it must be set beforehand.
    return Prefab::load("Character/" + nameOf(Config::currBabyType)).instantiate<BabyManager>(parent);
}

void HomeSceneBase::ResetViews() {
    for (const Ref<ZLUIView>& view : listViews) view->node().setActive(false);
}

Routine HomeSceneBase::ShowViews_IEnumerator() {
    co_await seconds(0.3f);
    ShowViews();
}

void HomeSceneBase::ShowViews() {
    for (const Ref<ZLUIView>& view : listViews) {
        view->node().setActive(true);
        view->ShowView();
    }
}

void HomeSceneBase::TouchBack() {
    stopEffects();
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Menu);
}

} // namespace nursery
