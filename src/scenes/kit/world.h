#pragma once

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/kit/sorting.h"

namespace nursery {

// Measures as in the SVG sheets, in design pixels with y down, turned into world units with y up.

/// A place in the 1334 by 750 design area, from its top left corner.
inline Vec2 px(float x, float y) {
    return Vec2(x - Camera::designArea.x / 2, Camera::designArea.y / 2 - y) / pixelsPerUnit;
}

/// A step right and down, as from a parent to its child.
inline Vec2 pxOffset(float x, float y) {
    return Vec2(x, -y) / pixelsPerUnit;
}

inline Vec2 pxSize(float width, float height) {
    return Vec2(width, height) / pixelsPerUnit;
}

/// The camera, which shows the whole design area on every screen. Add it first.
Camera& addCamera(Node& scene);

/// A picture behind everything, with its pivot in the middle of the screen.
SpriteRenderer& addBackground(Node& scene, std::string_view sprite);

/// A child that shows a sprite. The path may be empty, for a sprite that is set later.
SpriteRenderer& addSprite(Node& parent, std::string name, std::string_view sprite, Vec2 position = Vec2(0),
                          Depth depth = {});

/// A child that shows a rig, looping a clip if one is named.
SkeletonAnimation& addSkeleton(Node& parent, std::string name, std::string_view rig, Vec2 position = Vec2(0),
                               Depth depth = {}, std::string_view loop = {}, std::string_view skin = {});

void setDepth(Renderer& renderer, Depth depth);

/// An empty child that marks a place.
Node& addMarker(Node& parent, std::string name, Vec2 position);

/// Gives a node a collider around its sprite or skeleton as it looks now: `margin` design pixels larger on each side,
/// and never too small for a child's finger. Scale the node first.
Collider& addHitArea(Node& node, float margin = 15);

/// A child with a sprite and a hit area: something to tap or to drag.
Node& addProp(Node& parent, std::string name, std::string_view sprite, Vec2 position, Depth depth = {});

/// An unseen child with a collider: somewhere to drop things, or a part of a picture to tap.
Collider& addZone(Node& parent, std::string name, Vec2 position, Vec2 size, std::string tag = {});
Collider& addRoundZone(Node& parent, std::string name, Vec2 position, float radius, std::string tag = {});

/// Lets the colliders on and below a carried node report contacts.
Node& reportContacts(Node& node);

} // namespace nursery
