/*
 * Gives the preparing scenes a common start, finish, sounds and hints. The start handler builds a
 * FinishFlow on the scene's own node, and both ways out then run through it. The finished flag is
 * held by reference, so the flow writes straight into the variable given to the constructor.
 */
#include "feeding/finish/kitchen_scene.h"

#include "engine/base/strings.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {

void KitchenScene::onStart() {
    if (ZandleManager::instance)
        ZandleManager::instance->LogCurrentScene(lowerCase(nameOf(scene_)), lowerCase(node().name));
    // Stored before the base's start-up runs, because finishFlow() dereferences it. The last field
    // of Setup is left out, so the finish button presses itself after the default 5 s.
    finishFlow_ = node().add<FinishFlow>(FinishFlow::Setup{finishedBtn, backBtn, listViews, &finishedFlag_});
    HomeSceneBase::onStart();
}

void KitchenScene::ResetViews() {
    HomeSceneBase::ResetViews();
    finishedBtn->node().setActive(false);
}

void KitchenScene::SetFinished() {
    playSound(AudioType::Eat_finished);
    finishFlow().ShowFinishedBtn();
}

void KitchenScene::playSound(AudioType sound, bool loop) {
    SoundManager::Ins().PlaySound(sound, nameOf(Config::GAME_SCENE::Eat), loop);
}

void KitchenScene::playClick() {
    SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_click);
}

void KitchenScene::showTouchHint(Config::TUT_HANDGUIDE hint, const Node& marker) {
    GameSceneManager::instance().TutShow_Touch_HandGuide(hint, *tutTranformParent, marker.worldPosition());
}

void KitchenScene::showDragHint(Config::TUT_HANDGUIDE hint, const Node& from, const Node& to) {
    GameSceneManager::instance().TutShow_Drag_HandGuide(hint, *tutTranformParent, from.worldPosition(),
                                                        to.worldPosition());
}

void KitchenScene::hideHint() {
    GameSceneManager::instance().TutHide_HandGuide();
}

} // namespace nursery
