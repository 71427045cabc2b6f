/*
 * Reads the bones, slots, attachments and skins of a rig's files into `draft.rig`. What all looks
 * share gathers in `plain_`, which skins then copy and change. The order in `read` matters: the
 * root takes index 0, a file's bones come before the slots that hang on them, masks wait until no
 * slot can move any more, and skins come last because they copy `plain_`. `rests` grows with
 * `rig_.bones` and `setups` with `rig_.slots`, so one index serves both.
 */
#include <algorithm>

#include "engine/skeleton/reading/draft.h"

namespace nursery::rigs {
namespace {

constexpr std::size_t mostSkins = 200;

// Keys that are not there keep the value passed in, which lets a skin change only the turn of an
// inherited rest.
Placement readPlacement(const Place& place, Placement placement = {}) {
    if (const auto at = place.find("at")) placement.at = at->point();
    if (const auto rot = place.find("rot")) placement.rotation = rot->number();
    if (const auto scale = place.find("scale")) placement.scale = scale->factors();
    return placement;
}

Affine readFlip(const Place& place) {
    const auto flip = place.find("flip");
    return flip && flip->flag() ? Affine{{-1, 0}} : Affine{};
}

void readListing(const Place& place, Skin& skin) {
    Listing listing;
    if (place.isObject()) {
        place.allowKeys({"sprite", "at", "rot", "scale", "flip"});
        if (const auto sprite = place.find("sprite")) listing.sprite = sprite->text();
        // The flip is applied before the placement, so it mirrors the picture in place and does
        // not move `at` to the other side.
        listing.offset = readPlacement(place).affine() * readFlip(place);
    } else {
        // Null leaves an empty name, which stands for no picture, whereas an object without
        // `sprite` leaves it unset and so means the attachment's own name.
        listing.sprite = place.isNull() ? "" : place.text();
    }
    const std::string& name = place.key();
    // A name such as `hat*` is kept as `hat`, the start to be matched.
    if (name.ends_with('*')) {
        skin.placeholders[name.substr(0, name.size() - 1)] = listing;
    } else {
        skin.attachments[name] = listing;
    }
}

std::vector<std::string> readPrefixes(const Place& place) {
    std::vector<std::string> prefixes;
    if (const auto sprites = place.find("sprites"))
        for (const Place& prefix : sprites->oneOrMore()) prefixes.push_back(prefix.text());
    return prefixes;
}

/// Reads what a rig is made of: bones, slots, attachments and skins.
class BodyReader {
public:
    explicit BodyReader(Draft& draft) : draft_(draft), rig_(draft.rig) {}

    void read() {
        addBone({"root"}, {});
        for (const Place& file : draft_.files) {
            draft_.forEach(file, "bones", [&](const Place& bone) { readBone(bone); });
            draft_.forEach(file, "slots", [&](const Place& slot) { readSlot(slot); });
            draft_.attempt([&] { readNodes(file); });
            draft_.attempt([&] {
                for (std::string& prefix : readPrefixes(file)) plain_.prefixes.push_back(std::move(prefix));
            });
        }
        for (const auto& [name, mask] : masks_) readMask(name, mask);
        draft_.forEach("attachments", [&](const Place& attachment) { readListing(attachment, plain_); });
        readSkins();
    }

private:
    // New bones go to the end, so a parent that was looked up beforehand has a lower index, and
    // slots can keep their bone indices.
    int addBone(Bone bone, const Placement& rest) {
        const int index = int(rig_.bones.size());
        rig_.boneIndices[bone.name] = index;
        rig_.bones.push_back(std::move(bone));
        plain_.rests.push_back(rest);
        return index;
    }

    void addSlot(Slot slot, const SlotSetup& setup, int index) {
        rig_.slots.insert(rig_.slots.begin() + index, std::move(slot));
        plain_.setups.insert(plain_.setups.begin() + index, setup);
        // A slot put in at 1 of 3 moves the old 1 and 2 to 2 and 3, so the names from there on
        // need new indices.
        for (; index < int(rig_.slots.size()); ++index) rig_.slotIndices[rig_.slots[index].name] = index;
    }

    void readBone(const Place& place) {
        place.allowKeys({"parent", "at", "rot", "scale", "limb"});
        if (place.key() == "root") {
            plain_.rests[0] = readPlacement(place);
            return;
        }
        if (rig_.boneIndices.contains(place.key())) place.fail("there is a bone of this name already");
        Bone bone{place.key(), 0};
        if (const auto parent = place.find("parent")) bone.parent = draft_.bone(parent->text(), *parent);
        if (const auto limb = place.find("limb")) bone.limb = int(limb->number(1, 2));
        addBone(std::move(bone), readPlacement(place));
    }

    void readSetup(const Place& place, SlotSetup& setup) {
        // An attachment that the file names is asked for, so it no longer counts as one that may
        // be absent.
        if (const auto show = place.find("show")) setup = {draft_.attachment(*show), false, setup.color};
        // The color keeps the opacity set so far; only `alpha` changes it.
        if (const auto color = place.find("color")) setup.color = color->color().withAlpha(setup.color.a);
        if (const auto alpha = place.find("alpha")) setup.color.a = alpha->number(0, 1);
    }

    void readSlot(const Place& place) {
        const std::string& name = place.key();
        if (rig_.slotIndices.contains(name)) place.fail("there is a slot of this name already");
        Slot slot{name};
        // Without a `show` the slot takes the attachment of its own name, if there is one.
        SlotSetup setup{draft_.attachment(name), true};
        Placement placement;
        int index = int(rig_.slots.size());
        if (!place.isText()) {
            place.allowKeys(
                {"bone", "at", "rot", "scale", "show", "color", "alpha", "flip", "inside", "over", "under"});
            readSetup(place, setup);
            placement = readPlacement(place);
            slot.offset = readFlip(place);
            // Slots are kept back to front, so the next index means over. If both keys are given,
            // `under` decides.
            if (const auto over = place.find("over")) index = draft_.slot(over->text(), *over) + 1;
            if (const auto under = place.find("under")) index = draft_.slot(under->text(), *under);
        }
        // In its short form the whole entry is the bone's name.
        const auto parent = place.isText() ? place : place.find("bone");
        if (parent) slot.bone = draft_.bone(parent->text(), *parent);
        // If a bone has the slot's name already, the slot's placement becomes the picture's offset
        // on its bone. Otherwise a new bone of that name takes the placement as its rest, so that
        // the slot can be moved on its own.
        if (rig_.boneIndices.contains(name)) {
            if (!parent) slot.bone = draft_.bone(name, place);
            slot.offset = placement.affine() * slot.offset;
        } else {
            slot.bone = addBone({name, slot.bone}, placement);
        }
        addSlot(std::move(slot), setup, index);
        if (const auto mask = place.isText() ? std::nullopt : place.find("inside")) masks_.emplace(name, *mask);
    }

    void readMask(const std::string& name, const Place& mask) {
        draft_.attempt([&] { rig_.slots[draft_.slot(name, mask)].inside = draft_.slot(mask.text(), mask); });
    }

    void readNodes(const Place& file) {
        const auto nodes = file.find("nodes");
        if (!nodes) return;
        for (const Place& node : nodes->oneOrMore()) {
            if (rig_.slotIndices.contains(node.text())) node.fail("this node is listed already");
            // A node is a bone under the root and a slot on it, which shows nothing to begin with.
            addSlot({node.text(), addBone({node.text(), 0}, {})}, {}, int(rig_.slots.size()));
        }
    }

    void readSkins() {
        // `pieces` sorts by name, so `names` keeps the order of first appearance, which decides
        // what `like` can find.
        std::vector<std::string> names;
        ByName<std::vector<Place>> pieces;
        draft_.forEach("skins", [&](const Place& piece) {
            piece.allowKeys({"like", "sprites", "bones", "slots", "attachments"});
            if (names.size() == mostSkins) piece.fail("too many skins");
            if (!pieces.contains(piece.key())) names.push_back(piece.key());
            pieces[piece.key()].push_back(piece);
        });
        for (const std::string& name : names) {
            Skin skin = plain_;
            // Only the first piece's `like` counts, and if it names no earlier skin, the plain
            // copy remains.
            draft_.attempt([&] { skin = inheritedBy(pieces[name].front()); });
            // Set after the copy, which brings the other skin's name along.
            skin.name = name;
            for (const Place& piece : pieces[name]) readSkin(piece, skin);
            rig_.skins.push_back(std::move(skin));
        }
        if (rig_.skins.empty()) rig_.skins.push_back(plain_);
    }

    const Skin& inheritedBy(const Place& place) const {
        const auto like = place.find("like");
        if (!like) return plain_;
        for (const Skin& skin : rig_.skins)
            if (skin.name == like->text()) return skin;
        like->fail("there is no earlier skin of this name");
    }

    void readSkin(const Place& place, Skin& skin) {
        draft_.attempt([&] {
            const auto own = readPrefixes(place);
            // Earlier prefixes win in `findSprite`, so the skin's own go ahead of the inherited
            // ones.
            skin.prefixes.insert(skin.prefixes.begin(), own.begin(), own.end());
        });
        draft_.forEach(place, "attachments", [&](const Place& attachment) { readListing(attachment, skin); });
        draft_.forEach(place, "bones", [&](const Place& bone) {
            bone.allowKeys({"at", "rot", "scale"});
            Placement& rest = skin.rests[draft_.bone(bone.key(), bone)];
            rest = readPlacement(bone, rest);
        });
        draft_.forEach(place, "slots", [&](const Place& slot) {
            slot.allowKeys({"show", "color", "alpha"});
            readSetup(slot, skin.setups[draft_.slot(slot.key(), slot)]);
        });
    }

    Draft& draft_;
    Rig& rig_;
    /// What all skins start from.
    Skin plain_;
    /// Read last, when the slots have their final order.
    ByName<Place> masks_;
};

} // namespace

void readBody(Draft& draft) {
    BodyReader(draft).read();
}

} // namespace nursery::rigs
