/*
 * Adds the building blocks of a scene in world space, as children or components that are set up
 * and handed back for further changes. Sprites and skeletons take their depth through one
 * function, and both kinds of zone go through one helper. A hit area is measured from the picture
 * that is already on the node, so the picture and its scale have to come first; a prop is built in
 * that order.
 */
#include "scenes/kit/world.h"

#include "engine/physics/rigid_body.h"
#include "engine/ui/shown_part.h"
#include "foundations/screen/camera_fit.h"

namespace nursery {
namespace {

/// In design pixels.
constexpr float smallestHitArea = 100;

// In the node's own units. A node with neither picture gives an empty rectangle, so its hit area
// falls back to the smallest size.
Rect drawnBounds(const Node& node) {
    if (const auto* picture = node.get<SpriteRenderer>()) return picture->sprite.bounds;
    if (const auto* skeleton = node.get<SkeletonAnimation>()) return skeleton->bounds();
    return {};
}

Collider& addShape(Node& parent, std::string name, Vec2 position, Shape shape, std::string tag) {
    Node& zone = parent.addChild(std::move(name), position);
    zone.tag = std::move(tag);
    return zone.add<Collider>(std::move(shape));
}

} // namespace

Camera& addCamera(Node& scene) {
    Node& node = scene.addChild("Main Camera");
    Camera& camera = node.add<Camera>();
    node.add<Nuvo::CameraFit>().keepsHeight = true;
    return camera;
}

SpriteRenderer& addBackground(Node& scene, std::string_view sprite) {
    SpriteRenderer& background = addSprite(scene, "background", sprite, Vec2(0), sorting::background);
    background.node().add<ShownPart>().follow();
    return background;
}

SpriteRenderer& addSprite(Node& parent, std::string name, std::string_view sprite, Vec2 position, Depth depth) {
    auto& picture = parent.addChild(std::move(name), position)
                        .add<SpriteRenderer>(sprite.empty() ? Sprite() : Sprite::load(sprite));
    setDepth(picture, depth);
    return picture;
}

SkeletonAnimation& addSkeleton(Node& parent, std::string name, std::string_view rig, Vec2 position, Depth depth,
                               std::string_view loop, std::string_view skin) {
    auto& skeleton = parent.addChild(std::move(name), position).add<SkeletonAnimation>(rig, skin);
    setDepth(skeleton, depth);
    if (!loop.empty()) skeleton.play(loop, true);
    return skeleton;
}

void setDepth(Renderer& renderer, Depth depth) {
    renderer.sortingLayer = depth.layer;
    renderer.sortingOrder = depth.order;
}

Node& addMarker(Node& parent, std::string name, Vec2 position) {
    return parent.addChild(std::move(name), position);
}

Collider& addHitArea(Node& node, float margin) {
    const Affine space = node.toWorld();
    // The lengths of the two axes, which count the parents' scales in and leave rotation out.
    Vec2 scale{glm::length(space.x), glm::length(space.y)};
    // A node flattened along an axis would make the next line divide by zero.
    if (scale.x == 0 || scale.y == 0) scale = Vec2(1);
    // One design pixel in the node's units, since the collider is scaled along with the node. At
    // scale 2 the smallest side of 100 pixels becomes 50 local ones and still covers 100. At scale
    // 1 a sprite 60 pixels wide comes to 90 with a margin of 15, and is widened to 100.
    const Vec2 pixel = 1.0f / (scale * pixelsPerUnit);
    const Rect drawn = drawnBounds(node);
    return node.add<Collider>(
        Shape::box(glm::max(drawn.size() + 2 * margin * pixel, smallestHitArea * pixel), drawn.centre()));
}

Node& addProp(Node& parent, std::string name, std::string_view sprite, Vec2 position, Depth depth) {
    return addHitArea(addSprite(parent, std::move(name), sprite, position, depth).node()).node();
}

Collider& addZone(Node& parent, std::string name, Vec2 position, Vec2 size, std::string tag) {
    return addShape(parent, std::move(name), position, Shape::box(size), std::move(tag));
}

Collider& addRoundZone(Node& parent, std::string name, Vec2 position, float radius, std::string tag) {
    return addShape(parent, std::move(name), position, Shape::circle(radius), std::move(tag));
}

Node& reportContacts(Node& node) {
    node.add<RigidBody>();
    return node;
}

} // namespace nursery
