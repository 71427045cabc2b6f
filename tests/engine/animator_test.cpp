#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/skeleton/animator.h"
#include "support/frames.h"
#include "support/rigs.h"

namespace nursery {
namespace {

constexpr const char* shelf = R"({"nodes": ["box/lid", "star"],
  "clips": {
    "shut": {},
    "open": {"keys": {"0.5": {"box/lid": {"y": -50, "rot": 90, "show": "b", "alpha": 0}, "star": true, "event": "opened"}}},
    "spin": {"loop": true, "wobble": {"star": 10}},
    "win": {"length": 0.5}
  },
  "transitions": [{"to": "open", "when": {"out": true, "step": 2}}, {"from": "open", "to": "shut", "when": {"out": false}, "exit": 1},
                  {"from": "shut", "to": "spin", "when": "go"}, {"from": "win", "to": "shut"}]})";

struct Animators : testing::Test {
    Animators() {
        star.setActive(false);
        world.openRoot(root);
    }

    World world;
    Node& root = world.buildRoot("Scene", [](Node&) { faults::clear(); });
    Node& lid = root.addChild("box").addChild("lid", {1, 1});
    SpriteRenderer& picture = lid.add<SpriteRenderer>();
    Node& star = root.addChild("star");
    Animator& animator = root.add<Animator>(rigOf({shelf}));
};

TEST_F(Animators, PosesNodesAndPutsThemBack) {
    int opened = 0;
    animator.on("opened", [&] { ++opened; });
    animator.play("open");
    animator.setBool("out", true);
    stepSeconds(2);
    EXPECT_EQ(lid.position, Vec2(1, 1.5f));
    EXPECT_EQ(lid.rotation, -90);
    EXPECT_EQ(picture.sprite.path, "b");
    EXPECT_EQ(picture.color.a, 0);
    EXPECT_TRUE(star.isActive());
    EXPECT_EQ(opened, 1);

    animator.play("shut");
    stepFrames();
    EXPECT_EQ(lid.position, Vec2(1, 1));
    EXPECT_EQ(picture.color.a, 1);
    EXPECT_FALSE(picture.sprite || star.isActive());
    EXPECT_THAT(faults::all(), testing::IsEmpty());
}

TEST_F(Animators, TransitionsWaitForTheirParametersAndExitTimes) {
    const auto stateAfter = [&](float seconds) { return stepSeconds(seconds), animator.state(); };
    animator.setBool("out", true);
    EXPECT_EQ(stateAfter(0.1f), "shut");
    animator.setInteger("step", 2);
    EXPECT_EQ(stateAfter(0.1f), "open");
    animator.setBool("out", false);
    animator.setTrigger("go");
    EXPECT_EQ(stateAfter(0.2f), "open");
    EXPECT_EQ(stateAfter(0.5f), "spin");
    animator.setTrigger("win");
    EXPECT_EQ(stateAfter(0.1f), "win");
    EXPECT_EQ(stateAfter(1), "shut") << "the trigger is used up";
}

TEST_F(Animators, LeavesNodesToCodeWhileDisabledAndStartsOverAfterDeactivation) {
    animator.setBool("out", true);
    animator.setInteger("step", 2);
    stepSeconds(1);
    animator.setEnabled(false);
    lid.position = {7, 7};
    stepFrames();
    EXPECT_EQ(lid.position, Vec2(7, 7));
    animator.setEnabled(true);
    stepFrames();
    EXPECT_EQ(lid.position, Vec2(7, 1.5f)) << "only what the clip keys";

    root.setActive(false);
    root.setActive(true);
    stepFrames();
    EXPECT_EQ(animator.state(), "shut");
    EXPECT_FALSE(animator.getInteger("out") || star.isActive());
}

} // namespace
} // namespace nursery
