#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"

namespace nursery::Shower {

/// Hair foam as the shower washes it off: clumps that slide down off the head, shrink away and drip, so that the rinse
/// never reads as one see-through cap. The clumps together look like the foam that they take over from.
class RinseFoam : public Component {
public:
    /// Each rests where its picture is whole and scales about its own middle.
    std::vector<Ref<Node>> clumps;
    /// Drops of foam, one or more for each clump, in turn.
    std::vector<Ref<SpriteRenderer>> drips;
    /// From the first clump's start to the last one's end.
    float seconds = 2.6f;

    /// Shows every clump whole, `alpha` as thick as the foam that it replaces, and starts washing them off.
    void WashAway(float alpha);
    /// Takes every clump and drip off at once.
    void Clear();

    void onCreate() override;

private:
    void slideOff(Node& clump, float delay);
    void drip(SpriteRenderer& drop, Vec2 from, float delay);
};

/// Adds a clump to the foam, at the middle of its picture.
Node& addRinseClump(RinseFoam& foam, const Sprite& picture, int sortingOrder);

} // namespace nursery::Shower
