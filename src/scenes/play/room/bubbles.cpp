/*
 * Sets up soap bubbles that pop under a finger: the particle system and its BubbleTrigger share
 * one collider, and each pop is a prefab that destroys itself.
 */
#include "scenes/play/room/bubbles.h"

#include "foundations/utils/auto_destroy.h"
#include "play/room/bubble_trigger.h"
#include "scenes/kit/world.h"

namespace nursery {

ParticleSystem& addPoppingBubbles(Node& parent, const effects::Options& options, bool isAutoHide) {
    ParticleSystem& bubbles = effects::soapBubbles(parent, options);
    // Large and slow enough for a small finger.
    bubbles.settings.size = {0.9f, 1.6f};
    bubbles.settings.lifetime = {5, 7};

    // Dividing offsets the effect's scale, which must not be zero: 2 gives a radius of 0.15.
    Collider& finger = addRoundZone(bubbles.node(), "bubble finger", Vec2(0), 0.3f / options.scale);
    finger.node().setActive(false);
    bubbles.trigger = finger;

    auto& trigger = bubbles.node().add<Nuvo::BubbleTrigger>();
    trigger.colliderTarget = finger.node();
    trigger.isAutoHide = isAutoHide;
    // Copies order, as options may be gone when a bubble pops.
    trigger.effectExplode = Prefab("bubble pop", [order = options.order](Node& pop) {
        effects::pop(pop, {.order = order, .playOnEnable = true, .colors = {}});
        pop.add<Nuvo::AutoDestroy>(0.7f);
    });
    return bubbles;
}

} // namespace nursery
