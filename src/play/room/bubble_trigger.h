#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"
#include "foundations/sound/audio_type.h"

namespace nursery::Nuvo {

/// Makes the soap bubbles of the particle system on its node pop under the finger, in the play room and in the bath.
class BubbleTrigger : public Component {
public:
    /// Goes back to the pool by itself.
    Prefab effectExplode;
    /// Carries the system's trigger, and sits where the finger went down.
    Ref<Node> colliderTarget;
    /// Switches the node off at its start.
    bool isAutoHide = false;
    AudioType typeClip = AudioType::PlayInSide_bubble_click;

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void OnParticleTrigger(const std::vector<Vec2>& enter);
    void ResetClickUI();
};

} // namespace nursery::Nuvo
