#pragma once

#include <map>

#include "engine/graphics/sprite.h"
#include "engine/skeleton/data/clip.h"
#include "engine/skeleton/rig.h"

/// What a rig holds once it is read. All measures are those of the files: pixels, y down, degrees clockwise.
namespace nursery::rigs {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A pose is one number for each channel: these for every bone, then every slot, then every reach.
/// A bone's count from its rest, so a scale is kept as its factor less 1.
enum BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Bend, boneChannels };
enum SlotChannel { Red, Green, Blue, Alpha, Show, Order, Active, slotChannels };
/// The point is multiplied by the weight, so that reaches fade into each other like any other value.
enum ReachChannel { ReachWeight, ReachX, ReachY, reachChannels };

/// `Show` holds the index of an attachment name, or one of these.
inline constexpr int showsNothing = -1, showsOwn = -2;

/// A position, turn and size in a parent's space.
struct Placement {
    Vec2 at{0};
    float rotation = 0;
    Vec2 scale{1};

    Affine affine() const { return Affine::of(at, rotation, scale); }
};

/// A joint. It comes after its parent.
struct Bone {
    std::string name;
    int parent = -1;
    /// How many bones above it turn when it reaches.
    int limb = 2;
};

/// A place for one picture on a bone.
struct Slot {
    std::string name;
    int bone = 0;
    Affine offset;
    /// The slot whose shape clips this one, or -1.
    int inside = -1;
};

/// What a slot looks like before code or a clip changes it.
struct SlotSetup {
    int show = showsNothing;
    /// The attachment was not asked for, but is taken if it exists.
    bool mayBeAbsent = false;
    Color color;
};

/// An attachment that a file lists.
struct Listing {
    /// Unset for the sprite of the attachment's own name, empty for none.
    std::optional<std::string> sprite;
    Affine offset;
};

/// One look of a rig, complete with all that it inherits.
struct Skin {
    std::string name;
    std::vector<std::string> prefixes;
    std::vector<Placement> rests;  ///< By bone.
    std::vector<SlotSetup> setups; ///< By slot.
    ByName<Listing> attachments;
    /// By the start of their names.
    ByName<Listing> placeholders;
};

/// A limb's tip with the bone in whose space it is sent to points.
struct Reach {
    int tip = 0, space = 0;

    bool operator==(const Reach&) const = default;
};

/// An animator's way from one state to another.
struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    std::string trigger;
    ByName<int> values;
    /// The share of the clip that must have played.
    float exit = 0;
    float mix = 0;
};

} // namespace nursery::rigs

namespace nursery {

struct Rig {
    std::string path;
    /// When set, the only source of pictures.
    std::shared_ptr<const Atlas> atlas;
    float mix = 0.15f;

    std::vector<rigs::Bone> bones;
    /// Back to front. Each node of an animator is a bone and a slot.
    std::vector<rigs::Slot> slots;
    rigs::ByName<int> boneIndices, slotIndices;
    std::vector<rigs::Reach> reaches;
    /// Never empty; a rig without skins has one without a name.
    std::vector<rigs::Skin> skins;
    std::vector<std::string> attachmentNames;
    rigs::ByName<std::shared_ptr<const rigs::Clip>> clips;

    std::string startState;
    std::vector<rigs::Transition> transitions;

    /// What was wrong in the files, and left out.
    std::vector<std::string> mistakes;

    /// The sprite of a name under the first of a skin's prefixes that has one, or else of the name itself.
    Sprite findSprite(const rigs::Skin& skin, const std::string& name) const;

    int channel(int bone, rigs::BoneChannel which) const { return bone * rigs::boneChannels + which; }
    int channel(int slot, rigs::SlotChannel which) const {
        return int(bones.size()) * rigs::boneChannels + slot * rigs::slotChannels + which;
    }
    int channel(int reach, rigs::ReachChannel which) const {
        return channel(int(slots.size()), rigs::Red) + reach * rigs::reachChannels + which;
    }
    int channelCount() const { return channel(int(reaches.size()), rigs::ReachWeight); }

    /// What a channel belongs to.
    struct Owner {
        enum { Bone, Slot, Reach } kind;
        int index;
        int which;
    };
    Owner ownerOf(int channel) const;
    rigs::Blend blendOf(int channel) const;

    /// Sets every channel to what it is without a clip, the slots being white.
    void clearPose(std::vector<float>& pose) const;
    Color colorIn(const std::vector<float>& pose, int slot) const;
    void setColorIn(std::vector<float>& pose, int slot, Color color) const;
    /// A bone's placement: its rest, moved by the pose.
    rigs::Placement placementIn(const std::vector<float>& pose, int bone, const rigs::Placement& rest) const;
};

} // namespace nursery
