/*
 * Ties a bowl's stir clip to the finger. beginStirring plays the clip at time scale 0, and
 * onUpdate then lets it advance in frames where the spoon is both held and moving. The bowl prop
 * supplies those two facts through SetTouchDown_Spoon, SetTouchUp_Spoon and SetCheckKhuay.
 * endStirring closes the step and reaches SetFinished 0.1 seconds later.
 */
#include "cooking/base/stirring_scene.h"

#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {
namespace {

constexpr float stirClipSeconds = 5.6f;

} // namespace

void StirringScene::onStart() {
    CookingScene::onStart();
    batItem->SetCollider2D_Enable(false);
    hideAll({efxSpoon});
}

void StirringScene::beginStirring(SkeletonAnimation& bowl, std::string_view clip) {
    isStartKhuay = true;
    playAll({efxSpoon});
    progressBar->Show();
    batItem->SetCollider2D_Enable(true);
    spoonItem->SetSpoonBoneOverride(true);
    stirredBowl_ = bowl;
    bowl.timeScale = 0;
    bowl.play(clip);
}

void StirringScene::SetTouchDown_Spoon() {
    hideHint();
    playSound(AudioType::Eat_camthiakhuaybot2);
    isTouchDownSpoon = true;
}

void StirringScene::SetTouchUp_Spoon() {
    SoundManager::Ins().StopSound();
    isTouchDownSpoon = false;
}

void StirringScene::onUpdate() {
    if (!isStartKhuay) return;
    const bool isStirred = isTouchDownSpoon && isCheckKhuay;
    // At scale 2, the 5.6 seconds of clip time pass in 2.8 seconds of steady stirring.
    stirredBowl_->timeScale = isStirred ? 2 : 0;
    if (!isStirred) return stopAll(listEfx_KhuayBot);
    progressBar->Show222(stirredBowl_->current()->trackTime / stirClipSeconds);
    playAll(listEfx_KhuayBot);
}

void StirringScene::endStirring() {
    batItem->SetCollider2D_Enable(false);
    // Does nothing unless the spoon is still held. The collider is already off, so no new press
    // can follow this release.
    batItem->SetFinishedKhuay();
    progressBar->Hide222();
    hideAll({efxSpoon});
    playAll(listEfx_Finished);
    start(SetFinished_IEnumerator());
}

Routine StirringScene::SetFinished_IEnumerator() {
    co_await seconds(0.1f);
    SetFinished();
}

std::string StirringScene::validChoice(Config::ITEM_TYPE type) {
    std::string id = DataItemGroup::of(type).chosenId();
    Config::SetCurrItemType(type, id);
    return id;
}

} // namespace nursery
