/*
 * Keeps the tree of nodes, their transforms and the active state that follows from the switches
 * above them. Moving, switching and building a node all lead to one refresh, which marks the whole
 * branch before it runs any handler. Destroying only queues the node with the World; once a node
 * is deleted, its children go with it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace nursery {

Node::~Node() {
    // A child's destructor leaves its parent's list alone, so the list holds still during the
    // loop. The children go before this node's own components.
    for (const Node* child : children_) delete child;
}

// Worked out afresh by climbing to the root, so a change to any transform above shows at once.
Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld().point(position) : position;
}

void Node::setWorldPosition(Vec2 world) {
    position = parent_ ? parent_->toWorld().inverse().point(world) : world;
}

Node* Node::find(std::string_view wanted) const {
    for (Node* child : children_) {
        if (child->name == wanted) return child;
        if (Node* match = child->find(wanted)) return match;
    }
    return nullptr;
}

bool Node::isBelow(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // Too large an index means the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Node::setParent(Node& parent, bool keepWorldPlace) {
    // A loop in the tree would make climbs such as `toWorld` endless, so the move is refused and
    // the node stays where it was.
    if (&parent == this || parent.isBelow(*this)) return faults::record("node " + name + " put below itself");
    if (keepWorldPlace) {
        // Must come before `leaveParent`, as `toWorld` still needs the old parent.
        const Affine local = parent.toWorld().inverse() * toWorld();
        // A negative determinant means a reflection, which is put into the x scale. Axes (-2, 0)
        // and (0, 1) give -2, so the x axis is turned round to (2, 0): rotation 0, scale (-2, 1).
        const bool mirrored = local.x.x * local.y.y < local.x.y * local.y.x;
        const Vec2 xAxis = mirrored ? -local.x : local.x;
        position = local.origin;
        rotation = std::atan2(xAxis.y, xAxis.x) / radiansPerDegree;
        scale = {glm::length(local.x) * (mirrored ? -1.0f : 1.0f), glm::length(local.y)};
    }
    // The old parent's handlers run while this node has no parent; the new parent's run last,
    // after the node's own.
    leaveParent();
    parent_ = &parent;
    parent.children_.push_back(this);
    refreshActive();
    parent.announceChildren();
}

Node& Node::addChild(std::string childName, Vec2 childPosition) {
    return buildChild(std::move(childName), [childPosition](Node& child) { child.position = childPosition; });
}

Node& Node::buildChild(std::string childName, const Builder& build) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(childName);
    child.parent_ = this;
    // Keeps the whole branch inactive while it is built, so components added by `build` get no
    // handlers yet. The refresh below then runs the creates of the branch, followed by its
    // enables.
    child.dormant_ = true;
    faults::guarded([&] { build(child); });
    child.dormant_ = false;
    child.refreshActive();
    announceChildren();
    return child;
}

void Node::setActive(bool active) {
    active_ = active;
    refreshActive();
}

void Node::destroy() {
    World::current().doomedNodes_.emplace_back(this);
}

void Node::keepAcrossScenes() {
    setParent(World::current().persistentRoot(), true);
}

void Node::send(const std::function<void(Component&)>& handler) {
    // By index, as a handler may add components.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i)
        if (Component& component = *components_[i]; component.live_) faults::guarded([&] { handler(component); });
}

Component& Node::attach(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    // Set first, as both calls below read the node. On an inactive node neither runs a handler.
    component.node_ = this;
    component.create();
    component.refresh();
    return component;
}

std::vector<Component*> Node::componentsInTree() const {
    std::vector<Component*> all;
    const auto collect = [&all](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_) all.push_back(component.get());
        for (const Node* child : node.children_) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

void Node::refreshActive() {
    // All flags first: each handler then sees the whole change, and may undo it.
    std::vector<Component*> changed;
    markActive(changed);
    // Each component checks its state anew: if one handler switches the node off again, those
    // after it find nothing owed.
    for (Component* component : changed) component->create();
    for (Component* component : changed) component->refresh();
}

// Stops where a node's state stays the same, since those below depend on the nodes above only
// through it. A child whose own switch is off therefore keeps its branch out of `changed` when the
// parent is switched on.
void Node::markActive(std::vector<Component*>& changed) {
    const bool activeInTree = active_ && !dormant_ && (!parent_ || parent_->activeInTree_);
    if (activeInTree == activeInTree_) return;
    activeInTree_ = activeInTree;
    for (const auto& component : components_) {
        // Ends routines only; timers from `invoke` go on.
        if (!activeInTree) component->stopAllRoutines();
        changed.push_back(component.get());
    }
    for (Node* child : children_) child->markActive(changed);
}

void Node::leaveParent() {
    if (Node* old = std::exchange(parent_, nullptr)) {
        std::erase(old->children_, this);
        old->announceChildren();
    }
}

void Node::announceChildren() {
    // A node that is inactive or still being built is not told of its children.
    if (activeInTree_) send([](Component& component) { component.onChildrenChanged(); });
}

} // namespace nursery
