/*
 * Each `report` places all colliders anew, finds the touching pairs and compares them with the
 * contacts still open from before. Pairs that have parted hear an exit first; then new pairs hear
 * an enter, and touching pairs a stay. What the finger drags is also tested along its way, so that
 * a quick drag does not skip a narrow target. Handlers may switch colliders on and off in the
 * middle of this, so the loops run over copies and look a pair up again in `open_` before relying
 * on it.
 */
#include "engine/physics/contacts.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace nursery {
namespace {

using Entry = Contacts::Entry;
using Handler = void (Component::*)(Collider&);

/// The piece's corners in the world; with `back`, also where they came from, so that it covers its whole way.
void placeCorners(const Shape::Piece& piece, const Affine& toWorld, Vec2 back, std::vector<b2Vec2>& corners) {
    corners.clear();
    for (const Vec2 corner : piece) {
        const Vec2 now = toWorld.point(corner);
        corners.emplace_back(now.x, now.y);
        if (back != Vec2(0)) corners.emplace_back(now.x - back.x, now.y - back.y);
    }
}

// Box2D measures between the convex hulls of the points, so their order does not matter and swept
// corners can simply be appended. The corners are already in the world, hence the identity
// transforms.
bool hullsTouch(const std::vector<b2Vec2>& a, const std::vector<b2Vec2>& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.data(), int(a.size()), 0);
    input.proxyB.Set(b.data(), int(b.size()), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 1e-4f;
}

bool touch(const Entry& a, const Entry& b, Vec2 wayOfA) {
    std::vector<b2Vec2> cornersA, cornersB;
    for (const auto& pieceA : a.collider->shape.pieces) {
        placeCorners(pieceA, a.toWorld, wayOfA, cornersA);
        for (const auto& pieceB : b.collider->shape.pieces) {
            placeCorners(pieceB, b.toWorld, Vec2(0), cornersB);
            if (hullsTouch(cornersA, cornersB)) return true;
        }
    }
    return false;
}

/// Tells the collider's node and its body's node. With `evenInactive`, a prop that has been put away hears too, and
/// so does not come back believing that it still touches.
void tell(Collider& collider, Handler handler, Collider& other, bool evenInactive = false) {
    const auto tellNode = [&](Node& node) {
        // The count is taken beforehand, so a component that a handler appends does not hear of
        // this contact.
        for (std::size_t i = 0, count = node.components().size(); i < count; ++i) {
            Component& component = *node.components()[i];
            if (evenInactive ? component.isEnabled() : component.isActiveAndEnabled())
                faults::guarded([&] { (component.*handler)(other); });
        }
    };
    const RigidBody* body = collider.node().getInParents<RigidBody>();
    tellNode(collider.node());
    // A body on the collider's own node has been told already and must not hear twice.
    if (body && &body->node() != &collider.node()) tellNode(body->node());
}

} // namespace

RigidBody* bodyOf(const Collider& collider) {
    RigidBody* body = collider.node().getInParents<RigidBody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

bool Contacts::Contact::joins(const Collider* one, const Collider* other) const {
    // A pair has no order: either collider may come first when it is found again, as after one has
    // been removed and added anew.
    return (a.get() == one && b.get() == other) || (a.get() == other && b.get() == one);
}

void Contacts::add(Collider& collider) {
    entries_.push_back({&collider, dynamic_cast<MeshCollider*>(&collider) != nullptr});
}

void Contacts::remove(const Collider& collider) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.collider == &collider; });
    // Only marked here; the exit follows in `report`. A collider that is switched off and on again
    // in between therefore gets an exit and a fresh enter, even if it still overlaps.
    for (Contact& contact : open_) contact.broken |= contact.a.get() == &collider || contact.b.get() == &collider;
}

void Contacts::forget(Collider& collider) {
    for (const Contact& contact : std::vector(open_)) {
        if (contact.a.get() != &collider && contact.b.get() != &collider) continue;
        std::erase_if(open_, [&](const Contact& c) { return c.joins(contact.a.get(), contact.b.get()); });
        tell(*contact.a, &Component::onTriggerExit, *contact.b);
        tell(*contact.b, &Component::onTriggerExit, *contact.a);
    }
}

void Contacts::place() {
    // Only a move that the finger explains is swept: a prop that jumps home touches nothing on the way. Props follow
    // the finger in the same frame or in the next.
    const bool dragging = pointer::held() && !pointer::pressed();
    const Vec2 finger = pointer::held() ? pointer::worldPosition() : lastPointer_;
    const float step = dragging ? glm::distance(finger, lastPointer_) : 0;
    // Allows the longer of the last two finger steps, plus one percent for rounding. After steps
    // of 2 and 0.5, a move of up to 2.02 counts as carried.
    const float longestCarry = 1.01f * std::max(step, std::exchange(lastPointerStep_, step));
    lastPointer_ = finger;

    for (Entry& entry : entries_) {
        const Affine toWorld = entry.collider->node().toWorld();
        const Vec2 moved = toWorld.origin - entry.toWorld.origin;
        // The exchange stands first so that it runs even when nothing is dragged. A new entry has
        // no earlier place, and without this flag it would be swept from a default one.
        const bool carried = std::exchange(entry.placed, true) && dragging && glm::length(moved) <= longestCarry;
        entry.carried = carried ? moved : Vec2(0);
        entry.toWorld = toWorld;
        entry.body = bodyOf(*entry.collider);
        const Rect now = toWorld.bounds(entry.collider->shape.bounds);
        // A box now at x 4 to 6 that was carried by 3 reaches from 1 to 6.
        entry.reach = {glm::min(now.min, now.min - entry.carried), glm::max(now.max, now.max - entry.carried)};
    }
}

std::vector<Contacts::Contact> Contacts::findTouching() const {
    std::vector<Contact> touching;
    for (const Entry& a : entries_) {
        if (!a.body || a.isMesh) continue;
        for (const Entry& b : entries_) {
            // Two bodies are paired once.
            if (b.isMesh || b.body == a.body || (b.body && &b < &a) || !a.reach.overlaps(b.reach)) continue;
            // Two solids make no trigger contact.
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            // The way of `a` as seen from `b`: two props carried together have none. Only pairs
            // that are not open are swept, or else parting would look like passing through.
            const Vec2 way = a.carried - b.carried;
            if (touch(a, b, Vec2(0)))
                touching.push_back({a.collider, b.collider});
            else if (way != Vec2(0) && !isOpen(a.collider, b.collider) && touch(a, b, way))
                touching.push_back({.a = a.collider, .b = b.collider, .passing = true});
        }
    }
    return touching;
}

bool Contacts::isOpen(const Collider* one, const Collider* other) const {
    return std::any_of(open_.begin(), open_.end(), [&](const Contact& contact) { return contact.joins(one, other); });
}

void Contacts::end(const Contact& contact) {
    std::erase_if(open_, [&](const Contact& c) { return c.joins(contact.a.get(), contact.b.get()); });
    tell(*contact.a, &Component::onTriggerExit, *contact.b, true);
    tell(*contact.b, &Component::onTriggerExit, *contact.a, true);
}

void Contacts::report() {
    place();
    const std::vector<Contact> touching = findTouching();

    // Exits go out before enters, so a prop that moves from one place to the next has left the
    // first when it hears of the second.
    for (const Contact& contact : std::vector(open_)) {
        const auto same = [&](const Contact& c) { return c.joins(contact.a.get(), contact.b.get()); };
        if (contact.broken || std::none_of(touching.begin(), touching.end(), same)) end(contact);
    }

    for (const Contact& contact : touching) {
        Collider &a = *contact.a, &b = *contact.b;
        // Any handler may have switched either side off; the other side still hears what one has heard.
        const auto tellBoth = [&](Handler handler) {
            if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled()) return;
            // Opened before anyone is told: if a handler switches a side off, `remove` finds the
            // contact to mark, and the exit still comes.
            if (!isOpen(&a, &b)) open_.push_back(contact);
            tell(a, handler, b);
            tell(b, handler, a);
        };
        if (!isOpen(&a, &b)) tellBoth(&Component::onTriggerEnter);
        // Asked again because the enter handlers may have ended the contact, as by destroying a
        // side.
        if (isOpen(&a, &b)) tellBoth(&Component::onTriggerStay);
        // A pass gets its enter, stay and exit within a single report.
        if (contact.passing && isOpen(&a, &b)) end(contact);
    }
}

} // namespace nursery
