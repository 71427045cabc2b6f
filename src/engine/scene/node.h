#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// Fills in a node: its children, its components and their fields.
using Builder = std::function<void(Node&)>;

/// A named place in a scene's tree, which carries components.
class Node final : public Object {
public:
    std::string name;
    /// What contacts recognise the node by.
    std::string tag;
    /// From 0 to 31: what raycasts select the node by.
    int layer = 0;

    /// The transform, in the parent's space.
    Vec2 position{0};
    float rotation = 0; ///< Degrees, anticlockwise.
    Vec2 scale{1};

    Affine toParent() const { return Affine::of(position, rotation, scale); }
    Affine toWorld() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 world);

    /// Null for the root of a scene.
    Node* parent() const { return parent_; }
    /// In order; copy the list before a loop that adds or moves children.
    const std::vector<Node*>& children() const { return children_; }
    /// The first node of this name below this one, depth first, or null.
    Node* find(std::string_view name) const;
    bool isBelow(const Node& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Moves the node to the end of another's children, keeping its own transform or its place in the world.
    void setParent(Node& parent, bool keepWorldPlace = false);

    /// Adds an empty child.
    Node& addChild(std::string name, Vec2 position = Vec2(0));
    /// Adds a child that is built whole before any of its handlers runs.
    Node& buildChild(std::string name, const Builder& build);

    /// The node's own switch.
    bool isActive() const { return active_; }
    /// Whether this node and all above it are switched on.
    bool isActiveInTree() const { return activeInTree_; }
    void setActive(bool active);

    /// Destroys the node and all below it at the end of the frame.
    void destroy();
    /// Takes the node out of its scene, so that it lasts for the whole run.
    void keepAcrossScenes();

    /// Adds a component. On a live node its create and enable handlers run at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).hearsPointer_ = !DeafToPointer<T>;
        return static_cast<T&>(attach(std::move(component)));
    }

    /// The first component of a type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// The first component of a type, which must be there.
    template <class T>
    T& require() const {
        return *Ref<T>(get<T>());
    }

    /// The first component of a type on this node or below it, active or not; or null.
    template <class T>
    T* getInChildren() const {
        if (T* match = get<T>()) return match;
        for (const Node* child : children_)
            if (T* match = child->getInChildren<T>()) return match;
        return nullptr;
    }

    /// The first component of a type on this node or above it, or null.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    /// Every component of a type on this node and below it, active or not, in tree order.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : componentsInTree())
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls a handler on each of the node's live components.
    void send(const std::function<void(Component&)>& handler);

private:
    friend class World;

    Node() = default;
    ~Node() override;

    Component& attach(std::unique_ptr<Component> component);
    std::vector<Component*> componentsInTree() const;
    /// Brings `activeInTree_` up to date from here down, and runs the handlers that this owes.
    void refreshActive();
    void markActive(std::vector<Component*>& changed);
    void leaveParent();
    void announceChildren();

    Node* parent_ = nullptr;
    std::vector<Node*> children_; ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInTree_ = false;
    /// Being built, or being destroyed: inactive whatever the switch says.
    bool dormant_ = false;
};

} // namespace nursery
