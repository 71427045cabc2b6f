/*
 * Applies the poses of clips to scene nodes. The constructor resolves each slot's name to a node
 * and records its rest; `pose` then builds a full pose from the rests, lets the player change it,
 * and writes out just the channels that clips key or have just let go. Other channels stay free
 * for code to set. `targets_` runs parallel to the rig's slots, so one slot number indexes both.
 */
#include "engine/skeleton/animated_nodes.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/ranges.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace nursery {
namespace {

using namespace rigs;

Node* follow(Node& home, std::string_view path) {
    if (path == ".") return &home;
    // For "Body/Arm/Hand" the whole path is tried first, then "Body", below which "Arm/Hand" is
    // looked for in the same way. If the first step is not found, the search ends with null.
    if (Node* named = home.find(path)) return named;
    const auto slash = path.find('/');
    Node* first = slash == path.npos ? nullptr : home.find(path.substr(0, slash));
    return first ? follow(*first, path.substr(slash + 1)) : nullptr;
}

Color* colorOf(const Node& node) {
    if (auto* sprite = node.get<SpriteRenderer>()) return &sprite->color;
    if (auto* graphic = node.get<Graphic>()) return &graphic->color;
    auto* skeleton = node.get<SkeletonAnimation>();
    return skeleton ? &skeleton->color : nullptr;
}

float* alphaOf(const Node& node) {
    // On a node with a `CanvasGroup`, alpha means the group's, and the colour's own is left alone.
    if (auto* group = node.get<CanvasGroup>()) return &group->alpha;
    return colorOf(node) ? &colorOf(node)->a : nullptr;
}

Sprite* spriteOf(const Node& node) {
    if (auto* renderer = node.get<SpriteRenderer>()) return &renderer->sprite;
    auto* image = node.get<Image>();
    return image ? &image->sprite : nullptr;
}

/// In the UI a place counts from its anchor, which moves when the screen is resized.
Vec2 anchorOf(const Node& node) {
    const auto* rect = node.get<UiRect>();
    return rect ? node.position - rect->anchoredPosition() : Vec2(0);
}

} // namespace

AnimatedNodes::AnimatedNodes(RigPtr rig, Node& home) : rig_(std::move(rig)) {
    for (const Slot& slot : rig_->slots) {
        // Added before the node is looked for, so a missing node leaves an empty target and later
        // slots keep their numbers.
        Target& target = targets_.emplace_back();
        Node* node = follow(home, slot.name);
        if (!node) {
            faults::missing("node", fmt::format("{} of {}", slot.name, rig_->path));
            continue;
        }
        target.node = node;
        if (node->parent() && node->parent()->getInParents<Canvas>()) target.pixelsPerParentUnit = 1;
        target.rest = {node->position - anchorOf(*node), node->rotation, node->scale};
        if (const Color* color = colorOf(*node)) target.color = *color;
        if (const float* alpha = alphaOf(*node)) target.color.a = *alpha;
        if (const Sprite* sprite = spriteOf(*node)) target.sprite = *sprite;
        target.active = node->isActive();
    }
}

void AnimatedNodes::pose(const ClipPlayer& player) {
    rig_->clearPose(pose_);
    for (int slot = 0; slot < std::ssize(targets_); ++slot) {
        // Colour and activity are absolute in the pose, so their rest goes in before the clips;
        // bone channels are changes that `write` adds to the rest.
        rig_->setColorIn(pose_, slot, targets_[slot].color);
        pose_[rig_->channel(slot, Active)] = targets_[slot].active;
    }
    player.apply(pose_);

    const std::vector<int> keyedBefore = std::exchange(keyed_, {});
    for (const Clip* clip : player.clipsInPlay()) {
        for (const Curve& curve : clip->curves) keyed_.push_back(curve.channel);
        for (const Wobble& wobble : clip->wobbles) keyed_.push_back(wobble.channel);
    }
    // Channels just let go hold their rest values in the new pose, so a single write puts them
    // back.
    for (const int channel : keyedBefore)
        if (ranges::count(keyed_, channel) == 0) write(channel);
    for (const int channel : keyed_) write(channel);
}

void AnimatedNodes::write(int channel) {
    const auto [kind, index, which] = rig_->ownerOf(channel);
    const auto slot =
        kind == Rig::Owner::Bone ? ranges::find(rig_->slots, index, &Slot::bone) - rig_->slots.begin() : index;
    // A bone that no slot names gives the index past the end, and is skipped here too.
    if (kind == Rig::Owner::Reach || slot >= std::ssize(targets_) || !targets_[slot].node) return;
    const Target& target = targets_[slot];
    Node& node = *target.node;
    const float value = pose_[channel];

    if (kind == Rig::Owner::Bone) {
        if (which == X) node.position.x = anchorOf(node).x + target.rest.at.x + value / target.pixelsPerParentUnit;
        // The pose's y axis and rotation run opposite to the node's: in a canvas, a rest of 30 and
        // a value of 10 give the anchor plus 20.
        if (which == Y) node.position.y = anchorOf(node).y + target.rest.at.y - value / target.pixelsPerParentUnit;
        if (which == Rotation) node.rotation = target.rest.rotation - value;
        // Scale is keyed as a relative change: 0.5 on a rest of 2 gives 3.
        if (which == ScaleX) node.scale.x = target.rest.scale.x * (1 + value);
        if (which == ScaleY) node.scale.y = target.rest.scale.y * (1 + value);
    } else if (which == Active) {
        node.setActive(value != 0);
    } else if (which == Alpha && alphaOf(node)) {
        *alphaOf(node) = rig_->colorIn(pose_, index).a;
    } else if (Color* color = which <= Blue ? colorOf(node) : nullptr) {
        *color = rig_->colorIn(pose_, index).withAlpha(color->a);
    } else if (Sprite* sprite = which == Show ? spriteOf(node) : nullptr) {
        const auto [shown, isNew] = sprites_.try_emplace(int(value));
        // Looked up once for each number, so a missing sprite is reported once. A negative number
        // other than `showsOwn` leaves the sprite empty.
        if (isNew && value >= 0) {
            const std::string& name = rig_->attachmentNames[int(value)];
            shown->second = rig_->findSprite(rig_->skins[0], name);
            if (!shown->second) faults::missing("sprite", name);
        }
        *sprite = int(value) == showsOwn ? target.sprite : shown->second;
    }
}

} // namespace nursery
