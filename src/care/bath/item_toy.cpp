#include "care/bath/item_toy.h"

#include "care/bath/item_valve.h"
#include "care/bath/shower_scene.h"
#include "engine/base/dice.h"
#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {

void ItemShowerAttachment::onStart() {
    indexRandomItem = dice::index(listAttachment.size());
    render->sprite = GetNameAnim().icon;
}

namespace Shower {

void ItemShowerPlayAnim::Select() {
    if (!isBathFree() || isSelect || scene().step < scene().GetMinStepCanPlay()) return;
    isSelect = isTut = true;
    beginUse(nameHand);
    tween::scale(node(), scaleInHand, moveSeconds);
    tween::move(node(), posTarget->worldPosition(), moveSeconds).onComplete(this, &ItemShowerPlayAnim::handOver);
    ++scene().step;
}

void ItemShowerPlayAnim::handOver() {
    SoundManager::Ins().PlaySound(audioTypePlaying, {}, loop);
    scene().isLock = false;
    scene().PlayAnim(playClip(), loop);
    if (const auto* look = node().get<ItemShowerAttachment>()) look->GetNameAnim().onSetAttachment();
    node().setActive(false);
    scene().PlayHand("Hide");
}

void ItemShowerPlayAnim::UnSelect() {
    if (!isSelect) return;
    // By now the looping sound may be the shower's.
    if (!ItemValve::isOn) SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().StopSound();
    isSelect = false;
    node().setWorldPosition(poStart);
    node().scale = Vec2(1);
    node().setActive(true);
    if (const auto* look = node().get<ItemShowerAttachment>()) look->GetNameAnim().onUnSetAttachment();
    // Otherwise the toy would be on its shelf and in the baby's hands at once.
    if (scene().baby->isPlaying(playClip())) scene().PlayIdle(false);
}

const std::string& ItemShowerPlayAnim::playClip() const {
    const auto* look = node().get<ItemShowerAttachment>();
    return look ? look->GetNameAnim().nameAnim : nameAnim;
}

} // namespace Shower
} // namespace nursery
