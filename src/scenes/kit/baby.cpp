/*
 * Builds a baby's skeleton from a `BabyLook`. World and UI babies share `addBody`, which sets the
 * place, the scale, the clip and the clothes; `makeBaby` then adds what only the world has, the
 * sorting order and the shadow.
 */
#include "scenes/kit/baby.h"

#include "engine/graphics/sprite_renderer.h"
#include "hub/baby/baby_config.h"

namespace nursery {
namespace {

template <class Body>
Body& addBody(Node& node, const BabyLook& look) {
    node.position = look.at;
    node.scale = Vec2(look.scale);
    auto& body = node.add<Body>(BabyConfig::rigPath, nameOf(look.type));
    body.play(look.clip.empty() ? idleClipOf(look.type) : look.clip, true).mixDuration = 0;
    if (look.isDressed) {
        auto& wear = node.add<BabyWear>();
        // Only one of the two references is filled, and `isUI` tells which.
        wear.isUI = std::is_same_v<Body, SkeletonGraphic>;
        (wear.isUI ? wear.babyUI : wear.baby) = body;
    }
    return body;
}

} // namespace

std::string_view idleClipOf(Config::BABY_TYPE type) {
    return Config::isOneYearOld(type) ? BabyConfig::ANIM_IDLE_NGOI_IDLE : BabyConfig::ANIM_IDLE_DUNG_IDLE;
}

SkeletonAnimation& makeBaby(Node& node, const BabyLook& look) {
    auto& baby = addBody<SkeletonAnimation>(node, look);
    baby.sortingOrder = look.sortingOrder;
    // The shadow takes the order just below its baby, 7 for a baby at 8, so babies that overlap
    // need orders at least two apart.
    if (look.hasShadow)
        node.addChild("Shadow").add<SpriteRenderer>(Sprite::load("baby/shadow")).sortingOrder = look.sortingOrder - 1;
    return baby;
}

SkeletonAnimation& addBaby(Node& parent, const BabyLook& look) {
    return parent.buildChild("Baby", [&](Node& node) { makeBaby(node, look); }).require<SkeletonAnimation>();
}

SkeletonGraphic& addUiBaby(Node& parent, const BabyLook& look) {
    return parent.buildChild("Baby", [&](Node& node) { addBody<SkeletonGraphic>(node, look); })
        .require<SkeletonGraphic>();
}

} // namespace nursery
