/*
 * Turns a rig, a skin, slot settings and playing clips into bones and sprites to draw. Queries and
 * drawing first call workOutPose, which refills the mutable pose and bones; the private helpers
 * that take a slot number then read these, so they must not run before it. What a slot shows is
 * settled in turn by a clip's key, by what code chose and by the skin's setup. Attachments found
 * by name are cached for the present skin, and a change of skin or rig empties that cache.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/base/ranges.h"
#include "engine/graphics/batch.h"
#include "engine/skeleton/data/bone_solver.h"

namespace nursery {
namespace {

/// From a sprite's units, y up, to the rig's pixels.
const Affine spriteToRig{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}};

int indexIn(const rigs::ByName<int>& indices, std::string_view name) {
    const auto found = indices.find(name);
    return found == indices.end() ? -1 : found->second;
}

/// The listing of that very name, or else the placeholder with the longest matching start.
const rigs::Listing* findListing(const rigs::Skin& skin, std::string_view name) {
    if (const auto listed = skin.attachments.find(name); listed != skin.attachments.end()) return &listed->second;
    const rigs::Listing* best = nullptr;
    // The last match wins, so this relies on a shorter start being listed before a longer one that
    // continues it. With "arm" and then "arm_l", the name "arm_left" gets the second.
    for (const auto& [start, listing] : skin.placeholders)
        if (name.starts_with(start)) best = &listing;
    return best;
}

/// Null for a plain one, which would only break up the batch.
const Material* ifSpecial(const MaterialPtr& material) {
    const bool plain = !material || (material->shader == Material::spriteShader && material->textures.empty() &&
                                     material->textureOffset == Vec2(0));
    return plain ? nullptr : material.get();
}

} // namespace

Skeleton::Skeleton(RigPtr rig, std::string_view skin) : initialSkin_(skin) {
    setRig(std::move(rig));
}

void Skeleton::setRig(RigPtr rig) {
    // The tracks are cleared while the old rig is still held, because clips in play are passed
    // about as plain pointers.
    clearTracks();
    rig_ = std::move(rig);
    skin_ = 0;
    stale_ = true;
    pins_.clear();
    attachments_.clear();
    checked_.clear();
    slots_.assign(rig_ ? rig_->slots.size() : 0, {});
    setSlotsToSetupPose();
    // Only an empty name is filled in, so a later rig is asked for the same skin again. If it has
    // none of that name, setSkin reports it and skin 0 stays.
    if (initialSkin_.empty()) initialSkin_ = skinName();
    setSkin(initialSkin_);
}

const std::string& Skeleton::skinName() const {
    return rig_ ? rig_->skins[skin_].name : initialSkin_;
}

std::vector<std::string> Skeleton::skinNames() const {
    std::vector<std::string> names;
    if (!rig_) return names;
    for (const rigs::Skin& skin : rig_->skins)
        if (!skin.name.empty()) names.push_back(skin.name);
    return names;
}

bool Skeleton::hasSkin(std::string_view skin) const {
    return ranges::count(skinNames(), skin) > 0;
}

void Skeleton::setSkin(std::string_view name) {
    if (!rig_ || name == skinName()) return;
    const auto skin = ranges::find(rig_->skins, name, &rigs::Skin::name);
    if (skin == rig_->skins.end()) return report("skin", name);
    // The exchange moves skin_ to the new index and yields the old one, whose setups are needed
    // below to tell what code has changed.
    const rigs::Skin& old = rig_->skins[std::exchange(skin_, int(skin - rig_->skins.begin()))];
    stale_ = true;
    attachments_.clear();
    checked_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // A colour equal to the old skin's setup counts as untouched and follows the new skin; a
        // different one is kept.
        if (slot.color == old.setups[i].color) slot.color = skin->setups[i].color;
        // A chosen attachment is looked up again to get this skin's picture. If the skin lacks it,
        // chosen_ becomes unset and the slot returns to its setup. Slots told to show nothing and
        // re-mapped ones stay as they are.
        if (slot.chosen_ && !slot.chosen_->name.empty() && !slot.chosen_->atlas)
            slot.chosen_ = lookUp(slot.chosen_->name);
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = rig_->skins[skin_].setups[i].color;
        slots_[i].chosen_.reset();
    }
}

Skeleton::Slot& Skeleton::slot(std::string_view name) {
    const int index = slotIndex(name);
    // Unknown names share one stray slot that is not drawn, so callers can write to the result
    // without a check.
    return index < 0 ? straySlot_ : slots_[index];
}

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    return rig_ && rig_->slotIndices.contains(name) ? &slot(name) : nullptr;
}

bool Skeleton::hasAttachment(std::string_view slot, std::string_view attachment) const {
    return rig_ && rig_->slotIndices.contains(slot) && lookUp(attachment);
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const int index = slotIndex(slot);
    if (index < 0) return;
    // An attachment with an empty name means that nothing shows, whereas an unset chosen_ means
    // the setup attachment.
    auto chosen = attachment.empty() ? Attachment{} : lookUp(attachment);
    if (!chosen) return report("attachment", attachment);
    slots_[index].chosen_ = std::move(chosen);
}

void Skeleton::remapAttachment(std::string_view slot, const AtlasPtr& atlas, std::string_view region) {
    const int index = slotIndex(slot);
    if (index < 0) return;
    Sprite sprite = atlas ? atlas->findRegion(region) : Sprite{};
    if (!sprite) return report("region", region);
    auto& chosen = slots_[index].chosen_;
    // The slot gets its own copy of the setup attachment, which keeps the offset and leaves the
    // cached one unchanged for other slots.
    if (!chosen) chosen = setupAttachment(index) ? *setupAttachment(index) : Attachment{};
    // An empty name would hide the slot, so the region's name takes its place.
    if (chosen->name.empty()) chosen->name = region;
    chosen->sprite = std::move(sprite);
    chosen->atlas = atlas;
}

const Attachment* Skeleton::findAttachment(std::string_view slot) const {
    const int index = rig_ ? indexIn(rig_->slotIndices, slot) : -1;
    if (index < 0) return nullptr;
    workOutPose();
    // The pointer leads into the slot or the cache, so it does not outlast a change of skin or
    // rig.
    return shownAttachment(index);
}

Color Skeleton::shownColor(std::string_view slot) const {
    const int index = slotIndex(slot);
    if (index < 0) return {};
    workOutPose();
    return shownColor(index);
}

MaterialPtr Skeleton::materialOf(std::string_view name) {
    MaterialPtr& own = slot(name).material;
    if (own) return own;
    if (const Attachment* shown = findAttachment(name); shown && shown->atlas) return shown->atlas->material();
    // The new material is stored on the slot, so later calls return the same one. While it stays
    // plain, drawing passes it over.
    return own = std::make_shared<Material>();
}

Affine Skeleton::boneToNode(std::string_view bone) const {
    const int index = boneIndex(bone);
    if (index < 0) return {};
    if (stale_) workOutPose();
    // Read from right to left: node space to rig pixels, the bone, then back again. With 100
    // pixels to a unit, a bone shift of (10, 20) becomes (0.1, -0.2).
    return rigToNode() * bones_[index] * rigToNode().inverse();
}

void Skeleton::pinBone(std::string_view bone, std::optional<Vec2> point) {
    const int index = boneIndex(bone);
    pins_.erase(index);
    // The point is converted to rig pixels now, so a later change of pixelsPerNodeUnit_ would not
    // move it. Without a point, the erase above has already let go of the bone.
    if (index >= 0 && point) pins_[index] = rigToNode().inverse().point(*point);
    stale_ = true;
}

Rect Skeleton::bounds() const {
    if (!rig_) return {};
    workOutPose();
    // Unset until the first visible slot, so that the origin is not drawn into the rectangle.
    std::optional<Rect> all;
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const Attachment* shown = shownAttachment(slot);
        if (!shown || !shown->sprite || shownColor(slot).a <= 0) continue;
        const Rect one = spriteToNode(slot, *shown).bounds(shown->sprite.bounds);
        all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    return all.value_or(Rect{});
}

void Skeleton::advance(float seconds) {
    if (rig_) checkAttachments();
    ClipPlayer::advance(seconds);
}

void Skeleton::drawSlots(Batch& batch, const Affine& toWorld, Color tint, std::string_view from,
                         std::string_view until) const {
    if (!rig_ || tint.a <= 0) return;
    workOutPose();
    const auto placeOf = [&](int slot) { return pose_[rig_->channel(slot, rigs::Order)]; };
    std::vector<int> order(slots_.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal places keep the rig's order: places 0, 1, 1 and 0.5 give slots 0, 3, 1 and 2.
    ranges::stable_sort(order, {}, placeOf);
    // The limits are sought in the sorted order, so they move with clips that reorder slots. An
    // unknown `from` draws nothing, and an unknown `until` draws to the end.
    const auto first = from.empty() ? order.begin() : ranges::find(order, slotIndex(from));
    const auto end = until.empty() ? order.end() : ranges::find(order, slotIndex(until));

    int mask = -1;
    for (auto slot = first; slot < end; ++slot) {
        const Attachment* shown = shownAttachment(*slot);
        const Color color = tint * shownColor(*slot);
        if (!shown || !shown->sprite || color.a <= 0) continue;
        // Neighbours inside the same mask slot share one push. For slots inside 2, 2 and -1, the
        // mask is pushed once and popped before the third. Hidden slots were skipped above and do
        // not break a run.
        if (const int inside = rig_->slots[*slot].inside; inside != mask) {
            if (mask >= 0) batch.popMask();
            mask = inside;
            if (mask >= 0) batch.pushMask([&, inside] { drawSlot(batch, toWorld, Color::white(), inside); });
        }
        drawSlot(batch, toWorld, color, *slot);
    }
    if (mask >= 0) batch.popMask();
}

void Skeleton::drawSlot(Batch& batch, const Affine& toWorld, Color tint, int slot) const {
    const Attachment* shown = shownAttachment(slot);
    if (!shown || !shown->sprite) return;
    // The slot's own material comes first, then that of the re-mapped atlas, each only if it is
    // more than plain.
    const Material* material = ifSpecial(slots_[slot].material);
    if (!material && shown->atlas) material = ifSpecial(shown->atlas->material());
    batch.sprite(shown->sprite, toWorld * spriteToNode(slot, *shown), tint, material);
}

int Skeleton::slotIndex(std::string_view name) const {
    const int index = rig_ ? indexIn(rig_->slotIndices, name) : -1;
    if (index < 0) report("slot", name);
    return index;
}

int Skeleton::boneIndex(std::string_view name) const {
    const int index = rig_ ? indexIn(rig_->boneIndices, name) : -1;
    if (index < 0) report("bone", name);
    return index;
}

std::optional<Attachment> Skeleton::lookUp(std::string_view name) const {
    const rigs::Skin& skin = rig_->skins[skin_];
    const rigs::Listing* listing = findListing(skin, name);
    Attachment attachment{std::string(name)};
    const bool isRenamed = listing && listing->sprite;
    const std::string& sprite = isRenamed ? *listing->sprite : attachment.name;
    if (!sprite.empty()) attachment.sprite = rig_->findSprite(skin, sprite);
    if (listing) attachment.offset = listing->offset;
    // A placeholder that names no sprite may lack a picture: if "hat_" is one, "hat_red" gives an
    // attachment without a sprite, ready for re-mapping. An unlisted name, or a listing's
    // non-empty sprite, must be found. A listing with an empty sprite name is valid and draws
    // nothing.
    const bool needsSprite = !listing || (!sprite.empty() && (isRenamed || skin.attachments.contains(name)));
    if (needsSprite && !attachment.sprite) return std::nullopt;
    return attachment;
}

const Attachment* Skeleton::named(int name, bool mayBeAbsent) const {
    if (name < 0) return nullptr;
    // Failures are cached too, so each name is searched for once per skin. Pointers to entries
    // survive later insertions, as an unordered_map does not move its elements.
    const auto [entry, isNew] = attachments_.try_emplace(name);
    if (isNew) entry->second = lookUp(rig_->attachmentNames[name]);
    if (entry->second) return &*entry->second;
    if (!mayBeAbsent) report("attachment", rig_->attachmentNames[name]);
    return nullptr;
}

const Attachment* Skeleton::setupAttachment(int slot) const {
    const rigs::SlotSetup& setup = rig_->skins[skin_].setups[slot];
    return named(setup.show, setup.mayBeAbsent);
}

const Attachment* Skeleton::shownAttachment(int slot) const {
    // showsOwn means that no clip decides, so it must be tested first; any other negative number
    // shows nothing.
    if (const int keyed = int(pose_[rig_->channel(slot, rigs::Show)]); keyed != rigs::showsOwn) return named(keyed);
    const auto& chosen = slots_[slot].chosen_;
    if (!chosen) return setupAttachment(slot);
    return chosen->name.empty() ? nullptr : &*chosen;
}

Color Skeleton::shownColor(int slot) const {
    return rig_->colorIn(pose_, slot);
}

Affine Skeleton::spriteToNode(int slot, const Attachment& attachment) const {
    const rigs::Slot& place = rig_->slots[slot];
    // Read from right to left: sprite units to pixels, the attachment's offset, the slot's offset,
    // the bone, then the node's space.
    return rigToNode() * bones_[place.bone] * place.offset * attachment.offset * spriteToRig;
}

void Skeleton::workOutPose() const {
    rig_->clearPose(pose_);
    // Slot colours go in before the clips, so that a clip that keys a colour overrides it.
    for (int slot = 0; slot < std::ssize(slots_); ++slot) rig_->setColorIn(pose_, slot, slots_[slot].color);
    apply(pose_);
    rigs::solveBones(*rig_, rig_->skins[skin_], pose_, pins_, bones_);
    stale_ = false;
}

// A missing picture is to be noticed also in a run that draws nothing.
void Skeleton::checkAttachments() {
    if (checked_.empty()) {
        // The null entry marks the setup attachments as checked, so they are looked up once per
        // skin.
        checked_.push_back(nullptr);
        for (int slot = 0; slot < std::ssize(slots_); ++slot) setupAttachment(slot);
    }
    for (const rigs::Clip* clip : clipsInPlay()) {
        if (ranges::count(checked_, clip) > 0) continue;
        checked_.push_back(clip);
        for (const rigs::Curve& curve : clip->curves) {
            const Rig::Owner owner = rig_->ownerOf(curve.channel);
            if (owner.kind != Rig::Owner::Slot || owner.which != rigs::Show) continue;
            for (const rigs::Key& key : curve.keys) named(int(key.value.value_or(rigs::showsOwn)));
        }
    }
}

void Skeleton::report(std::string_view kind, std::string_view name) const {
    // A missing rig has been recorded already.
    if (rig_) faults::missing(kind, fmt::format("{} of {}", name, rig_->path));
}

} // namespace nursery
