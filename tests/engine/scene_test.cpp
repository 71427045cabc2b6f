/*
 * Checks the life of nodes and components: the order of handlers, and what handles, listeners,
 * routines and scene loads do when things are destroyed or changed in the middle of a call. Probes
 * append to one shared story string, and the tests compare it with the exact order expected. Time
 * moves only when a test steps frames, so whatever is put off to a later frame, such as starting
 * or final destruction, shows up after a step.
 */
#include <gmock/gmock.h>

#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes its handlers, and lets a test act inside them.
struct Probe : Component {
    Probe(std::string& story, std::string name) : story(story), name(std::move(name)) {}
    void note(const char* handler) {
        story += name + ":" + handler + " ";
        // This runs after the note is written, so whatever the action sets off comes later in the
        // story. Many probes leave the action unset, and calling it then does nothing.
        during(handler);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::string& story;
    std::string name;
    Action<std::string> during;
};

Routine tick(int* count, float period) {
    for (;;) {
        co_await seconds(period);
        ++*count;
    }
}

// Both parameters are taken by value, so they live in the coroutine's own frame. A reference to a
// temporary would dangle after the first wait.
Routine waitThen(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

// The call is made inside an inner routine, so a fault or a restart in it has to reach the outer
// one too.
Routine twice(std::function<void()> call) {
    co_await waitThen(seconds(0.1f), call);
    co_await waitThen(seconds(0.1f), call);
}

struct Scene : testing::Test {
    // Declared before the world, so that it is destroyed after it: probes hold a reference to this
    // string.
    std::string story;
    World world;
    Node& root = world.persistentRoot();
    Probe& probe(const char* name) { return root.addChild(name).add<Probe>(story, name); }
};

TEST_F(Scene, APrefabIsWholeBeforeItsHandlersRunAndItsHandlesOutlastThem) {
    const Prefab prefab("pair", [&](Node& node) {
        auto& a = node.add<Probe>(story, "a");
        const Ref<Probe> b = node.addChild("inner").add<Probe>(story, "b");
        // The first handler to run already sees the inner probe, although that one was added
        // later.
        a.during = [b](const std::string&) { EXPECT_TRUE(b); };
        node.addChild("off").setActive(false);
        node.find("off")->add<Probe>(story, "never");
    });
    const Ref<Node> copy = prefab.instantiate(root);
    stepFrames();
    copy->destroy();
    // The inner node is already going with its parent, and the second destroy() adds no second set
    // of handlers. Both stay reachable until the frame is over.
    copy->find("inner")->destroy();
    EXPECT_TRUE(copy);
    stepFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(story, "a:create b:create a:enable b:enable a:start b:start a:disable b:disable a:destroy b:destroy ");
}

TEST_F(Scene, AHandlerMayUndoWhatCalledIt) {
    Probe& shy = probe("shy");
    shy.node().setActive(false);
    shy.during = [&](const std::string& handler) {
        if (handler == "enable") shy.node().setActive(false);
        // Neither waking nor destroying again has any effect by now, so the story gets no second
        // "enable" or "destroy".
        if (handler == "destroy") shy.node().setActive(true), shy.node().destroy(), shy.destroy();
    };
    story.clear();
    shy.node().setActive(true);
    // The probe switched itself off while being enabled, so no "start" follows in this frame.
    stepFrames();
    shy.node().destroy();
    stepFrames();
    EXPECT_EQ(story, "shy:enable shy:disable shy:destroy ");
    EXPECT_EQ(world.countNodes(), 1);
}

TEST_F(Scene, AnEmptyHandleEndsOnlyItsHandlerAndIsRecorded) {
    Probe& owner = probe("owner");
    const RoutineHandle run = owner.start(twice([] { Ref<Node>()->destroy(); }));
    stepSeconds(0.1f);
    // The fault happens in the inner routine but ends the outer one as well. Its second call is
    // never made, hence a single fault.
    EXPECT_FALSE(run.isRunning());
    EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("Node")));
}

TEST_F(Scene, ListenersEndWithTheirOwnerAndMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    Probe &a = probe("a"), &b = probe("b"), &c = probe("c");
    std::vector<int> heard;
    event.add(a, [&](int n) {
        // The listener goes on using its captures after removing itself, so the event must keep it
        // alive until it returns. In this same raise b is no longer called and c not yet: 1 is
        // heard, but neither -1 nor 10.
        event.remove(&a);
        event.remove(&b);
        event.add(c, [&](int m) { heard.push_back(m * 10); });
        heard.push_back(n);
    });
    event.add(b, [&](int n) { heard.push_back(-n); });
    event(1);
    event(2);
    c.destroy();
    stepFrames();
    event(3);
    EXPECT_THAT(heard, ElementsAre(1, 20));
}

TEST_F(Scene, RoutinesEndWithDeactivationAndDelayedCallsWithDestruction) {
    Probe& owner = probe("owner");
    int ticks = 0, calls = 0;
    owner.start(tick(&ticks, 0.5f));
    owner.invokeRepeating("call", 0.5f, 0.5f, [&] { ++calls; });
    // Half a second is 30 frames, so nothing has happened after 29 and both fire on the next. The
    // routine ends there with one tick, and reactivating does not revive it. The repeated call
    // goes on while the node is inactive and reaches 3 after 1.5 seconds.
    stepFrames(29);
    EXPECT_EQ(ticks + calls, 0);
    stepFrames();
    owner.node().setActive(false);
    stepSeconds(0.5f);
    owner.node().setActive(true);
    stepSeconds(0.5f);
    owner.node().destroy();
    stepSeconds(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Scene, ARoutineMayRestartItselfByName) {
    Probe& owner = probe("owner");
    int calls = 0;
    std::function<void()> restart = [&] {
        owner.stopRoutines("loop");
        owner.start(twice(restart), "loop");
        ++calls;
    };
    owner.start(twice(restart), "loop");
    stepSeconds(0.5f);
    // One call each 0.1 seconds. Had a stopped routine gone on to its second wait, there would be
    // more.
    EXPECT_EQ(calls, 5);
}

TEST_F(Scene, OnlyRealTimePassesAtScaleZero) {
    Probe& owner = probe("owner");
    story.clear();
    gameTime::setScale(0);
    owner.start(waitThen(seconds(0.1f), [&] { story += "game "; }));
    // Game time stands still until this sets the scale back at 0.5 real seconds, so the shorter
    // game wait ends last.
    owner.start(waitThen(realSeconds(0.5f), [&] { story += "real ", gameTime::setScale(1); }));
    stepSeconds(1);
    EXPECT_EQ(story, "owner:start real game ");
}

TEST_F(Scene, ALoadWaitsForActivationAndThenReplacesAllButThePersistent) {
    for (const char* name : {"one", "two", "extra"})
        Catalogue::current().addScene(name,
                                      [this, name](Node& scene) { scene.addChild(name).add<Probe>(story, name); });
    scenes::load("one");
    scenes::load("extra", LoadSceneMode::Additive);
    stepFrames(4);
    // Moves this node out of the scene, so the story below has no "one:disable" or "one:destroy".
    scenes::activeRoot().find("one")->keepAcrossScenes();
    story.clear();

    const auto load = scenes::load("two");
    load->allowActivation = false;
    stepFrames(10);
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_EQ(scenes::activeName(), "one");
    load->allowActivation = true;
    stepFrames();
    EXPECT_EQ(story, "extra:disable extra:destroy two:create two:enable two:start ");

    EXPECT_TRUE(scenes::load("nowhere")->failed);
    EXPECT_THAT(faults::all(), ElementsAre("scene nowhere"));
}

TEST_F(Scene, ANodeKeepsItsPlaceInTheWorldUnderANewParent) {
    Node& parent = root.addChild("parent", {1, 2});
    parent.rotation = 90;
    parent.scale = {-2, 2};
    Node& node = root.addChild("node", {3, 4});
    node.setParent(parent, true);
    // The point was at (3, 4) + (1, 2) = (4, 6) before the move. Being off both axes, it also
    // shows an error in the turn or the mirrored scale.
    EXPECT_LT(glm::distance(node.toWorld().point({1, 2}), Vec2(4, 6)), 1e-4f);
}

} // namespace
} // namespace nursery
