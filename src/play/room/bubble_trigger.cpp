/*
 * Pops bubbles where the finger goes down. A press moves the trigger node there and switches it
 * on, and a release switches it off. The particle system then reports the bubbles that entered it,
 * and each gets a sound and a pooled effect. In the play room, a pop over the UI also locks the
 * buttons for a moment.
 */
#include "play/room/bubble_trigger.h"

#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/utils/object_pool.h"
#include "play/room/play_in_site_scene.h"

namespace nursery::Nuvo {

void BubbleTrigger::onStart() {
    node().require<ParticleSystem>().onTrigger = {this, &BubbleTrigger::OnParticleTrigger};
    // These pop off screen, and leave the pool filled.
    for (int i = 0; i < 10; ++i) ObjectPool::Spawn(effectExplode, {100, 0});
    if (isAutoHide) node().setActive(false);
    typeClip = scenes::activeName() == nameOf(Config::GAME_SCENE::Shower) ? AudioType::Shower_bubble_explose
                                                                          : AudioType::PlayInSide_bubble_click;
}

void BubbleTrigger::onUpdate() {
    if (pointer::pressed()) {
        // Moved before it is switched on, so that it cannot pop bubbles at its last position. It
        // stays put while the finger is held.
        colliderTarget->setWorldPosition(pointer::worldPosition());
        colliderTarget->setActive(true);
    } else if (pointer::released()) {
        colliderTarget->setActive(false);
    }
}

void BubbleTrigger::onDisable() {
    // The release may come while the bubbles are away.
    if (colliderTarget) colliderTarget->setActive(false);
}

void BubbleTrigger::OnParticleTrigger(const std::vector<Vec2>& enter) {
    for (const Vec2 place : enter) {
        SoundManager::Ins().PlaySoundOneTime(typeClip);
        ObjectPool::Spawn(effectExplode, place);
    }
    if (!PlayInSiteScene::Ins || !ui::isPointerOver()) return;
    // The child meant the bubble, not the button behind it.
    PlayInSiteScene::Ins->isLockUI = true;
    // A new pop replaces the pending unlock, so the lock lasts one second from the latest: pops at
    // 0 and 0.6 seconds unlock at 1.6.
    cancelInvoke("ResetClickUI");
    invoke("ResetClickUI", 1, [this] { ResetClickUI(); });
}

void BubbleTrigger::ResetClickUI() {
    // The room may have gone during that second.
    if (PlayInSiteScene::Ins) PlayInSiteScene::Ins->isLockUI = false;
}

} // namespace nursery::Nuvo
