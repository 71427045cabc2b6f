#pragma once

#include <functional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace nursery {

class Collider;
class Node;

/// A piece of behaviour or looks on a node. Its builder fills its fields; then the engine calls its handlers.
class Component : public Object {
public:
    /// Not yet known in the constructor.
    Node& node() const { return *node_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, on a node that is active in the tree.
    bool isActiveAndEnabled() const { return live_; }

    /// Whether its class overrides a pointer handler.
    bool hearsPointer() const { return hearsPointer_; }

    /// Removes the component at the end of the frame.
    void destroy();

    /// Runs a routine up to its first wait. It ends when the node is deactivated, and does not start while it is.
    RoutineHandle start(Routine routine, std::string_view name = {});
    /// Stops the routines that were started under this name.
    void stopRoutines(std::string_view name);
    void stopAllRoutines();

    /// Calls after some game time, also if the node is deactivated meanwhile.
    RoutineHandle invoke(std::string_view name, float delay, std::function<void()> call);
    /// The same, and then again every `period`.
    RoutineHandle invokeRepeating(std::string_view name, float delay, float period, std::function<void()> call);
    /// Cancels the pending calls of this name, or all without one.
    void cancelInvoke(std::string_view name = {});

    /// Once, when the node is first active. In a scene or prefab, every create comes before any enable.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    /// Only after a create. Handles to what is destroyed in the same frame still hold.
    virtual void onDestroy() {}
    /// The node has gained or lost a child.
    virtual void onChildrenChanged() {}

    /// The pointer on a collider of the node: pressed, held (each frame), released over it, released anywhere.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerTap() {}
    virtual void onPointerUp() {}

    /// A collider of the node begins, goes on and ceases to overlap another.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// A solid collider of the node has hit another.
    virtual void onCollisionEnter(Collider& /*other*/) {}

private:
    friend class Node;
    friend class World;

    void create();
    /// Runs the enable or disable handler if one is owed.
    void refresh();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool ended_ = false;
    bool hasRunRoutines_ = false;
    bool hearsPointer_ = false;
};

/// A component class that leaves all four pointer handlers as `Component` has them.
template <class T>
concept DeafToPointer = std::same_as<decltype(&T::onPointerDown), void (Component::*)()> &&
    std::same_as<decltype(&T::onPointerDrag), void (Component::*)()> &&
    std::same_as<decltype(&T::onPointerTap), void (Component::*)()> &&
    std::same_as<decltype(&T::onPointerUp), void (Component::*)()>;

} // namespace nursery
