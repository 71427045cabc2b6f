#include "engine/scene/scenes.h"

#include <deque>

#include "engine/scene/catalogue.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/content.h"

namespace nursery::scenes {
namespace {

struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoad> load;
    Ref<Node> root;
    /// When its content began to fail without a break, in real time; below 0 while it has not.
    double failingSince = -1;
};

struct State {
    std::deque<Pending> pending;
    std::string activeName;
    Ref<Node> activeRoot;
    Event<const std::string&, LoadSceneMode> loaded;
};

void open(const Pending& scene) {
    World& world = World::current();
    State& state = perRun<State>();
    if (scene.mode == LoadSceneMode::Single) {
        for (Node* root : world.roots())
            if (root != &world.persistentRoot()) root->destroy();
        world.destroyDoomed();
        state.activeName = scene.name;
        state.activeRoot = scene.root;
    }
    world.openRoot(*scene.root);
    scene.load->progress = 1;
    scene.load->isDone = true;
    state.loaded(scene.name, scene.mode);
}

} // namespace

std::shared_ptr<SceneLoad> load(std::string_view name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    if (Catalogue::current().findScene(name)) {
        perRun<State>().pending.push_back({std::string(name), mode, load});
    } else {
        faults::missing("scene", name);
        load->isDone = load->failed = true;
    }
    return load;
}

const std::string& activeName() {
    return perRun<State>().activeName;
}

Node& activeRoot() {
    const Ref<Node>& root = perRun<State>().activeRoot;
    return root ? *root : World::current().persistentRoot();
}

Event<const std::string&, LoadSceneMode>& loaded() {
    return perRun<State>().loaded;
}

void advanceLoads() {
    auto& pending = perRun<State>().pending;
    if (pending.empty()) return;
    if (Pending& next = pending.front(); !next.root) {
        // Built only once its content is there; until then it waits, and the scene before it stays open. Content that
        // is on its way is waited for however long it takes; content whose download keeps failing, only for a while.
        switch (content::arrival(next.name)) {
            case content::Arrival::Coming:
                next.failingSince = -1;
                return;
            case content::Arrival::Failing:
                if (next.failingSince < 0) next.failingSince = gameTime::realNow();
                if (gameTime::realNow() - next.failingSince < SceneLoad::patience) return;
                next.load->isDone = next.load->failed = next.load->contentFailed = true;
                pending.pop_front();
                return;
            case content::Arrival::Here:
                break;
        }
        next.root = World::current().buildRoot(next.name, *Catalogue::current().findScene(next.name));
        next.load->progress = SceneLoad::ready;
    } else if (next.load->allowActivation) {
        const Pending scene = std::move(next);
        pending.pop_front();
        open(scene);
    }
}

} // namespace nursery::scenes
