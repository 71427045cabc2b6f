#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace nursery {

/// The spot on an attraction that waits for one puzzle piece.
class ItemOutSite_Fragment_Target : public Component {
public:
    static constexpr const char* tag = "Target";
    /// Of the outline that blinks.
    static constexpr int highlightOrder = 10;

    Ref<Collider> targetCollider2D;
    int idFragment = 0;
    /// The finished part, and its outline.
    Ref<SpriteRenderer> icon, iconShadow;
    Ref<ParticleSystem> efxFinished;

    void InitFragmentTarget();
    /// Blinks, as its piece is the highlighted one.
    void ShowAnimation();
    void ShowFinished();

    void onCreate() override;
};

} // namespace nursery
