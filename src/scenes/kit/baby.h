#pragma once

#include "care/wear/baby_wear.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "foundations/config/config.h"

namespace nursery {

/// Which baby a scene shows, and how: `addBaby(root, {.at = {0, -2.5f}, .scale = 1.4f, .clip = "idle"})`.
struct BabyLook {
    Config::BABY_TYPE type = Config::currBabyType;
    /// The floor under it, in the parent's units.
    Vec2 at{0};
    float scale = 1;
    /// In the world only.
    int sortingOrder = 0;
    /// Looped at once. Without one, a one-year-old sits and a three-year-old stands, idling.
    std::string clip = {};
    /// A dressed baby carries a `BabyWear`. Any other is in its vest and pants, for its scene to dress.
    bool isDressed = true;
    /// A shadow on the floor, in the world only.
    bool hasShadow = false;
};

/// Adds a child "Baby" that carries the skeleton; docs/baby.md has its measures.
SkeletonAnimation& addBaby(Node& parent, const BabyLook& look = {});
SkeletonGraphic& addUiBaby(Node& parent, const BabyLook& look = {});

/// Makes a node itself the baby, while it is being built.
SkeletonAnimation& makeBaby(Node& node, const BabyLook& look = {});

/// The idle of a baby's age: seated or standing.
std::string_view idleClipOf(Config::BABY_TYPE type);

} // namespace nursery
