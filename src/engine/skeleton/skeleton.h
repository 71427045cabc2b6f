#pragma once

#include <optional>
#include <unordered_map>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/clip_player.h"

namespace nursery {

class Batch;

/// A picture as a slot shows it.
struct Attachment {
    std::string name;
    Sprite sprite;
    /// From the slot, in the rig's pixels.
    Affine offset;
    /// Set once it is re-mapped.
    AtlasPtr atlas;
};

/// A cut-out puppet: a rig with a skin, slots that code can change, and the clips that move it. It is what
/// `SkeletonAnimation` in the world and `SkeletonGraphic` in the UI share, and a `Ref<Skeleton>` holds either.
/// A name that does not exist is recorded as a fault, except by the `find` and `has` calls.
class Skeleton : public ClipPlayer {
public:
    /// What code has set on a slot. A clip that keys the same thing hides it for as long as it plays.
    class Slot {
    public:
        Color color;
        /// Drawn with in place of the attachment's own.
        MaterialPtr material;

    private:
        friend class Skeleton;
        /// Unset while the slot shows its setup attachment.
        std::optional<Attachment> chosen_;
    };

    /// Without a skin, the rig's first.
    explicit Skeleton(RigPtr rig = nullptr, std::string_view skin = {});

    /// Starts afresh with a rig and its initial skin; the listeners stay.
    void setRig(RigPtr rig);

    /// The skin that it was made with.
    const std::string& initialSkinName() const { return initialSkin_; }
    const std::string& skinName() const;
    std::vector<std::string> skinNames() const;
    bool hasSkin(std::string_view skin) const;
    /// Keeps what code has set on the slots.
    void setSkin(std::string_view skin);
    /// Forgets the colours and attachments that code has set.
    void setSlotsToSetupPose();

    Slot& slot(std::string_view name);
    Slot* findSlot(std::string_view name);

    /// Whether the slot exists and can show an attachment of this name, be it a placeholder.
    bool hasAttachment(std::string_view slot, std::string_view attachment) const;
    /// An empty name shows nothing.
    void setAttachment(std::string_view slot, std::string_view attachment);
    /// Has the slot's attachment show a region of an atlas instead of its own picture.
    void remapAttachment(std::string_view slot, const AtlasPtr& atlas, std::string_view region);
    /// What the slot shows now, clips included; null for nothing.
    const Attachment* findAttachment(std::string_view slot) const;
    /// The colour that the slot has now, clips included.
    Color shownColor(std::string_view slot) const;
    /// What the slot is drawn with: its atlas's shared material if it is re-mapped, else one of its own.
    MaterialPtr materialOf(std::string_view slot);

    /// A bone's transform in the space of the skeleton's node.
    Affine boneToNode(std::string_view bone) const;
    /// Holds a bone at a point of the node's space whatever the clips say; nothing lets go of it.
    void pinBone(std::string_view bone, std::optional<Vec2> point);
    /// The rectangle around what shows, in the node's space.
    Rect bounds() const;

    /// Moves the clips on. The frame calls it.
    void advance(float seconds);
    /// Draws the slots from the one named `from` up to the one before `until`; without names, all of them.
    void drawSlots(Batch& batch, const Affine& toWorld, Color tint, std::string_view from = {},
                   std::string_view until = {}) const;

protected:
    /// A node of the UI counts in pixels.
    float pixelsPerNodeUnit_ = pixelsPerUnit;

private:
    /// From the rig's pixels, y down, to the node's space.
    Affine rigToNode() const { return {{1 / pixelsPerNodeUnit_, 0}, {0, -1 / pixelsPerNodeUnit_}}; }
    int slotIndex(std::string_view name) const;
    int boneIndex(std::string_view name) const;
    std::optional<Attachment> lookUp(std::string_view name) const;
    /// The attachment of one of the rig's own names, in this skin; null for none.
    const Attachment* named(int name, bool mayBeAbsent = false) const;
    const Attachment* setupAttachment(int slot) const;
    /// These read the pose as last worked out.
    const Attachment* shownAttachment(int slot) const;
    Color shownColor(int slot) const;
    Affine spriteToNode(int slot, const Attachment& attachment) const;
    void drawSlot(Batch& batch, const Affine& toWorld, Color tint, int slot) const;
    void workOutPose() const;
    void checkAttachments();
    void report(std::string_view kind, std::string_view name) const;

    std::string initialSkin_;
    int skin_ = 0;
    /// The clips whose attachments have been looked for in this skin; null stands for the setup.
    std::vector<const rigs::Clip*> checked_;
    std::vector<Slot> slots_;
    Slot straySlot_;
    std::map<int, Vec2> pins_;
    mutable std::unordered_map<int, std::optional<Attachment>> attachments_;
    mutable std::vector<float> pose_;
    mutable std::vector<Affine> bones_;
};

} // namespace nursery
