/*
 * Maps channels and their values to the opposite side of the body. Construction pairs bones and
 * slots with their twins by name and works out which bones are flipped at rest; the lookups rely
 * on these tables. A caller that needs both results must pass the original channel to each.
 */
#include "engine/skeleton/reading/mirror.h"

#include <cctype>
#include <cmath>

namespace nursery::rigs {
namespace {

/// Swaps each L and R that stands as a word of its own, as in "L_hand", "ear_R" and "ear_R/tip".
std::string otherSide(std::string name) {
    const auto isLetter = [&](std::size_t i) {
        // For the first character, i - 1 wraps round to the largest size_t, fails the size test
        // and so counts as no letter.
        return i < name.size() && std::isalpha(static_cast<unsigned char>(name[i]));
    };
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] == 'L' || name[i] == 'R') && !isLetter(i - 1) && !isLetter(i + 1))
            name[i] = name[i] == 'L' ? 'R' : 'L';
    return name;
}

template <class Named>
std::vector<int> twinsOf(const std::vector<Named>& all, const ByName<int>& indices) {
    std::vector<int> twins;
    for (const Named& one : all) {
        const auto twin = indices.find(otherSide(one.name));
        // What has no counterpart is its own twin: twins.size() is the index of the current
        // element, provided `all` is in index order. So body, arm_L, arm_R give 0, 2, 1.
        twins.push_back(twin == indices.end() ? int(twins.size()) : twin->second);
    }
    return twins;
}

} // namespace

Mirror::Mirror(Draft& draft)
    : draft_(draft),
      boneTwins_(twinsOf(draft.rig.bones, draft.rig.boneIndices)),
      slotTwins_(twinsOf(draft.rig.slots, draft.rig.slotIndices)) {
    for (const Bone& bone : draft.rig.bones) {
        const Vec2 scale = draft.rig.skins[0].rests[flipped_.size()].scale;
        // Parents must come before their children, as flipped_ is read while it is being filled. A
        // negative scale on one axis flips a bone, and two flips along the chain cancel out.
        flipped_.push_back((bone.parent >= 0 && flipped_[bone.parent]) != (scale.x * scale.y < 0));
    }
}

int Mirror::channel(int channel) const {
    const Rig& rig = draft_.rig;
    const auto [kind, index, which] = rig.ownerOf(channel);
    if (kind == Rig::Owner::Bone) return rig.channel(boneTwins_[index], BoneChannel(which));
    if (kind == Rig::Owner::Slot) return rig.channel(slotTwins_[index], SlotChannel(which));
    const Reach reach = rig.reaches[index];
    // The mirrored reach may be new, in which case this adds it to the rig.
    return rig.channel(draft_.reach({boneTwins_[reach.tip], boneTwins_[reach.space]}), ReachChannel(which));
}

float Mirror::value(int channel, float value) const {
    const Rig& rig = draft_.rig;
    const auto [kind, index, which] = rig.ownerOf(channel);
    if (kind == Rig::Owner::Bone && (which == X || which == Rotation))
        return value * signIn(rig.bones[index].parent, rig.bones[boneTwins_[index]].parent);
    if (kind == Rig::Owner::Bone && which == Bend) return -value;
    if (kind == Rig::Owner::Slot && which == Order) {
        // An order is a slot's index plus a small offset. 3.25 rounds to slot 3, and if that
        // slot's twin is 7, the result is 7.25.
        const int neighbour = int(std::lround(value));
        return value + float(slotTwins_[neighbour] - neighbour);
    }
    if (kind == Rig::Owner::Reach && which == ReachX) {
        const int space = rig.reaches[index].space;
        return value * signIn(space, boneTwins_[space]);
    }
    return value;
}

float Mirror::signIn(int bone, int twin) const {
    // If both sides are flipped alike, 30 becomes -30. If just one is, its axis already points the
    // other way and 30 stays. An index below zero, as for a bone without a parent, gives -1.
    return bone >= 0 && twin >= 0 && flipped_[bone] != flipped_[twin] ? 1 : -1;
}

} // namespace nursery::rigs
