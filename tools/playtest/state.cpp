#include "playtest/state.h"

#include "engine/audio/audio.h"
#include "engine/base/faults.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

namespace nursery {
namespace {

std::string pictureOf(const Node& node) {
    if (const auto* sprite = node.get<SpriteRenderer>()) return sprite->sprite.name();
    if (const auto* image = node.get<Image>()) return image->sprite.name();
    return {};
}

void addIfOnScreen(std::vector<Target>& targets, const Component& component, Target::Kind kind, const Rect& rect) {
    if (!rect.overlaps({Vec2(0), screen::size()})) return;
    const Vec2 min = glm::max(rect.min, Vec2(0)), max = glm::min(rect.max, screen::size());
    targets.push_back({component.node().name,
                       kind,
                       {screen::toWindow({min.x, max.y}), screen::toWindow({max.x, min.y})},
                       pictureOf(component.node())});
}

Json describe(const Target& target) {
    const glm::ivec2 corner(glm::round(target.rect.min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(target.rect.max)) - corner, 1);
    Json described = {{"name", target.name},
                      {"kind", target.kind == Target::Kind::Ui ? "ui" : "collider"},
                      {"rect", {corner.x, corner.y, size.x, size.y}}};
    if (!target.picture.empty()) described["picture"] = target.picture;
    return described;
}

} // namespace

Json gameState() {
    Json targets = Json::array();
    for (const Target& target : onScreenTargets()) targets.push_back(describe(target));
    return {{"scene", scenes::activeName()},          {"frame", gameTime::frame()},
            {"nodes", World::current().countNodes()}, {"targets", targets},
            {"sounds", audio::takeStartedClips()},    {"missing", faults::all()}};
}

std::vector<Target> onScreenTargets() {
    std::vector<Target> targets;
    for (const ui::Target& target : ui::targets())
        addIfOnScreen(targets, *target.control, Target::Kind::Ui, target.screenRect);
    const Camera& camera = Camera::main();
    for (const Collider* collider : physics::colliders()) {
        const Rect world = collider->worldBounds();
        addIfOnScreen(targets, *collider, Target::Kind::Collider,
                      {camera.worldToScreen(world.min), camera.worldToScreen(world.max)});
    }
    return targets;
}

} // namespace nursery
