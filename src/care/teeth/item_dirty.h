#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"

namespace nursery::Teeth {

/// Dirt on the teeth or the face, which fades as it is rubbed.
class ItemDirty : public Component {
public:
    int id = 0;
    bool isComplete = false;
    Ref<SpriteRenderer> render;
    Sprite icon3y, icon1y;
    float alpha = 1;
    /// Foam, which grows with each stroke until it has passed `maxEmission` particles a second.
    Ref<ParticleSystem> eff;
    int countEff = 0;
    int maxEmission = 30;

    /// Takes off a share of the dirt, unless the progress bar is still moving. The last completes the scene's step.
    void Clean(float amount);

    void onStart() override;
};

} // namespace nursery::Teeth
