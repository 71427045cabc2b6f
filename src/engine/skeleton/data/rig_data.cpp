/*
 * Maps the flat pose vector to bones, slots and reaches and reads or writes their values, besides
 * looking up sprites. The `channel` overloads fix the order of the blocks, and `ownerOf` undoes
 * their sum, which `blendOf` needs to tell how a number may be mixed.
 */
#include "engine/skeleton/data/rig_data.h"

#include "engine/skeleton/atlas.h"

namespace nursery {

using namespace rigs;

Sprite Rig::findSprite(const Skin& skin, const std::string& name) const {
    const auto find = [this](const std::string& at) { return atlas ? atlas->findRegion(at) : Sprite::find(at); };
    for (const std::string& prefix : skin.prefixes)
        if (Sprite sprite = find(prefix + name)) return sprite;
    return find(name);
}

Rig::Owner Rig::ownerOf(int index) const {
    // Tried from the last block backwards, as a negative rest means an earlier block. With two
    // bones and one slot, 14 is below the reaches' start at 19 and 2 past the slots' start at 12:
    // the blue of slot 0.
    if (const int n = index - channel(0, ReachWeight); n >= 0)
        return {Owner::Reach, n / reachChannels, n % reachChannels};
    if (const int n = index - channel(0, Red); n >= 0) return {Owner::Slot, n / slotChannels, n % slotChannels};
    return {Owner::Bone, index / boneChannels, index % boneChannels};
}

Blend Rig::blendOf(int index) const {
    const Owner owner = ownerOf(index);
    if (owner.kind == Owner::Slot) return owner.which <= Alpha ? Blend::Tint : Blend::Switch;
    if (owner.kind == Owner::Bone && owner.which == Rotation) return Blend::Turn;
    return Blend::Move;
}

void Rig::clearPose(std::vector<float>& pose) const {
    // Zero means a bone at rest and a reach without weight; the slots need other values.
    pose.assign(channelCount(), 0);
    for (int slot = 0; slot < int(slots.size()); ++slot) {
        setColorIn(pose, slot, Color::white());
        pose[channel(slot, Show)] = showsOwn;
        pose[channel(slot, Order)] = float(slot);
    }
}

Color Rig::colorIn(const std::vector<float>& pose, int slot) const {
    const auto read = [&](SlotChannel which) { return glm::clamp(pose[channel(slot, which)], 0.0f, 1.0f); };
    return {read(Red), read(Green), read(Blue), read(Alpha)};
}

void Rig::setColorIn(std::vector<float>& pose, int slot, Color color) const {
    pose[channel(slot, Red)] = color.r;
    pose[channel(slot, Green)] = color.g;
    pose[channel(slot, Blue)] = color.b;
    pose[channel(slot, Alpha)] = color.a;
}

Placement Rig::placementIn(const std::vector<float>& pose, int bone, const Placement& rest) const {
    const auto read = [&](BoneChannel which) { return pose[channel(bone, which)]; };
    // A `ScaleX` of 0.5 on a rest of 2 gives 3.
    return {rest.at + Vec2(read(X), read(Y)), rest.rotation + read(Rotation),
            rest.scale * Vec2(1 + read(ScaleX), 1 + read(ScaleY))};
}

} // namespace nursery
