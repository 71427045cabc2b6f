/*
 * Checks the helpers for time texts, throws, random draws, pooling and drifting against results
 * worked out by hand. The tests on a stage let time run and then look at what became of the nodes.
 */
#include "foundations/utils/utils.h"

#include <gmock/gmock.h>

#include "foundations/utils/auto_destroy.h"
#include "foundations/utils/auto_move.h"
#include "foundations/utils/object_pool.h"
#include "support/stage.h"

namespace nursery {
namespace {

using Utils = Stage;

TEST(CountDownTimer, NeverShowsSixtySeconds) {
    // Seconds are rounded before they are split into minutes, so 59.5 carries over to 01:00.
    // Halves go to the even neighbour, which is why 2.5 gives 02. A full hour and a negative time
    // both show zeros.
    for (const auto& [seconds, text] : {std::pair(65.0f, "01:05"),
                                        {2.5f, "00:02"},
                                        {59.5f, "01:00"},
                                        {119.8f, "02:00"},
                                        {3600, "00:00"},
                                        {-1, "00:00"}})
        EXPECT_EQ(Nuvo::Utils::CountDownTimer(seconds), text);
}

TEST(BallisticVel, LandsOnItsTarget) {
    const Vec2 velocity = Nuvo::Utils::BallisticVel({-3, 0}, {2, 0}, 60, 1);
    // A throw over level ground covers vx * 2 * vy / g. The expected -4 is the target's -3 plus
    // the offset of 1, less the start's 2.
    EXPECT_NEAR(velocity.x * 2 * velocity.y / 9.81f, -4, 0.01f);
    EXPECT_NEAR(glm::length(Nuvo::Utils::BallisticVel({1, -50}, {0, 0}, 45)), 1, 0.001f);
}

TEST_F(Utils, DrawsFollowTheirWeightsAndTheSeed) {
    open();
    std::map<int, int> several, single;
    for (int i = 0; i < 2000; ++i) {
        ++several[zandle::RandomExtension::RandomPercentage({1, 1, 2})];
        ++single[zandle::RandomExtension::RandomPercentage({30})];
    }
    // Of the weights 1, 1 and 2, the third gets 2000 * 2 / 4 = 1000 draws, and results count from
    // 1. A single weight is a percentage instead, with 0 as its hit: 30 % of 2000 is 600.
    EXPECT_NEAR(several[3], 1000, 100);
    EXPECT_EQ(several[0], 0);
    EXPECT_NEAR(single[0], 600, 100);

    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    auto first = ordered, second = ordered;
    for (auto* list : {&first, &second}) {
        // Seeding anew before each shuffle is what makes the two orders equal.
        dice::seed(3);
        Nuvo::UtilsExtension::Shuffle(*list);
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, ordered);
    EXPECT_THAT(first, testing::UnorderedElementsAreArray(ordered));
}

TEST_F(Utils, ThePoolReusesItsOwnCopiesAndDestroysStrangers) {
    open();
    const Prefab sparkle("sparkle", [](Node& node) { node.add<Nuvo::AutoDestroy>(0.5f); });
    const Ref<Node> first = ObjectPool::Spawn(sparkle, {1, 2});
    // This copy comes straight from the prefab, so the pool does not know it. When its time is up
    // it is destroyed, while the pool's own copy is only switched off.
    const Ref<Node> stranger = sparkle.instantiate(root());
    wait(0.6f);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(first->isActive());

    EXPECT_EQ(&ObjectPool::Spawn<Nuvo::AutoDestroy>(sparkle, root(), Vec2(3, 0)).node(), first.get());
    EXPECT_EQ(first->worldPosition(), Vec2(3, 0));
    EXPECT_EQ(ObjectPool::CountSpawned(sparkle), 1);
    wait(0.6f);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 1);

    // The copy waiting in the pool is destroyed behind the pool's back. The next spawn has to pass
    // over it and hand out a living node.
    first->destroy();
    wait(0.1f);
    const Ref<Node> second = ObjectPool::Spawn(sparkle);
    EXPECT_TRUE(second->isActiveInTree());
    ObjectPool::DestroyAll(sparkle);
    wait(0.1f);
    EXPECT_FALSE(second);
}

TEST_F(Utils, ADriftingNodeStartsOverAtItsBound) {
    open([](Node& root) {
        auto& cloud = root.addChild("cloud", {-1, 0}).add<AutoMove>();
        cloud.dir = {1, 0};
        cloud.speedMove = 2;
        cloud.bound = {3, 9};
    });
    wait(1.5f);
    // From -1 at speed 2 the node is at 2 after 1.5 s. It reaches the bound of 3 at 2 s, starts
    // again from -1 and is at 0 by 2.5 s.
    EXPECT_NEAR(root().find("cloud")->position.x, 2, 0.1f);
    wait(1);
    EXPECT_NEAR(root().find("cloud")->position.x, 0, 0.1f);
}

} // namespace
} // namespace nursery
