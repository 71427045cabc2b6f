/*
 * Owns the node trees of a run and takes them through their life cycle. A scene's root waits in
 * `heldRoots_` until `openRoot` moves it to `roots_`, whose last entry is the persistent root.
 * Starts, updates and the freeing of doomed objects are separate passes, so that handlers may
 * enable or destroy things while a pass goes on. The destructor depends on its order: scenes, then
 * the persistent tree, then the state made by `perRun`.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace nursery {
namespace {

World* running = nullptr;

// A static inside a function is made at the first call, so static objects of other modules can
// register resets in whatever order they are initialised.
std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> all;
    return all;
}

int countFrom(const Node& node) {
    int count = 1;
    for (const Node* child : node.children()) count += countFrom(*child);
    return count;
}

} // namespace

ResetEachRun::ResetEachRun(void (*reset)()) {
    resets().push_back(reset);
}

World::World() {
    // Thrown before `running` changes, so the run under way stays current.
    if (running) throw std::logic_error("two runs at once");
    running = this;
    logger::reset();
    faults::clear();
    for (const auto reset : resets()) reset();
    roots_.push_back(new Node);
    persistentRoot().name = "Persistent";
    persistentRoot().refreshActive();
}

World::~World() {
    // Scenes first: their last handlers still call on what is persistent.
    for (Node* root : heldRoots_) root->destroy();
    for (Node* root : roots_)
        if (root != &persistentRoot()) root->destroy();
    destroyDoomed();
    // Last handlers may hang new nodes below the persistent root, so this repeats until none are
    // left.
    while (!persistentRoot().children().empty()) {
        for (Node* child : persistentRoot().children()) child->destroy();
        destroyDoomed();
    }
    end(persistentRoot().componentsInTree());
    delete &persistentRoot();
    roots_.clear();
    // Static fields let go of the run's pictures while the modules that made them are still there.
    for (const auto reset : resets()) reset();
    while (!endings_.empty()) {
        const auto ending = endings_.back();
        // Taken off the list before it is called, so an ending that registers another has that one
        // called too.
        endings_.pop_back();
        ending();
    }
    // Cleared last, because resets and endings may still ask for `current`.
    running = nullptr;
}

World& World::current() {
    if (!running) throw std::logic_error("no run is under way");
    return *running;
}

Node& World::buildRoot(std::string name, const Builder& build) {
    Node& root = *heldRoots_.emplace_back(new Node);
    root.name = std::move(name);
    root.dormant_ = true;
    faults::guarded([&] { build(root); });
    return root;
}

void World::openRoot(Node& root) {
    std::erase(heldRoots_, &root);
    // Goes in before the persistent root, which must stay last: opening B beside A and P gives A,
    // B, P.
    roots_.insert(roots_.end() - 1, &root);
    root.dormant_ = false;
    root.refreshActive();
}

int World::countNodes() const {
    int count = 0;
    for (const Node* root : roots_) count += countFrom(*root);
    return count;
}

// The loops over `live_` go by index, as handlers enable further components.
void World::runStarts() {
    for (bool again = true; std::exchange(again, false);) {
        for (std::size_t i = 0; i < live_.size(); ++i) {
            Component* component = live_[i].get();
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            faults::guarded([&] { component->onStart(); });
            // A start handler may enable a component at an index already passed, so passes go on
            // until one starts nothing.
            again = true;
        }
    }
}

void World::runUpdates() {
    std::erase_if(live_, [](const Ref<Component>& component) {
        if (component && !component->live_) component->listed_ = false;
        return !component || !component->live_;
    });
    // The count is fixed, so components listed during the updates wait for the next frame. After
    // the sweep above no entry is null, which holds only while nothing is freed inside the loop.
    for (std::size_t i = 0, count = live_.size(); i < count; ++i) {
        Component* component = live_[i].get();
        if (component->live_ && component->started_) faults::guarded([&] { component->onUpdate(); });
    }
}

void World::end(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // A component can be doomed by itself and again with its node; the flag lets it end once.
        if (std::exchange(component->ended_, true)) continue;
        component->refresh();
        if (component->created_) faults::guarded([&] { component->onDestroy(); });
    }
}

void World::destroyDoomed() {
    // Handlers first, and they may doom more; memory goes only once all have run.
    std::size_t nodes = 0, components = 0;
    while (nodes < doomedNodes_.size() || components < doomedComponents_.size()) {
        if (components < doomedComponents_.size()) {
            if (Component* component = doomedComponents_[components++].get()) end({component});
        } else if (Node* node = doomedNodes_[nodes++].get()) {
            node->dormant_ = true;
            node->refreshActive();
            end(node->componentsInTree());
            node->leaveParent();
        }
    }
    for (const auto& doomed : std::exchange(doomedComponents_, {})) {
        if (const Component* component = doomed.get())
            std::erase_if(component->node().components_, [&](const auto& owned) { return owned.get() == component; });
    }
    for (const auto& doomed : std::exchange(doomedNodes_, {})) {
        Node* node = doomed.get();
        if (!node) continue;
        // No list may keep the pointer once the node is deleted.
        if (node->parent_) std::erase(node->parent_->children_, node);
        std::erase(roots_, node);
        std::erase(heldRoots_, node);
        delete node;
    }
}

} // namespace nursery
