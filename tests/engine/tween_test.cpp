/*
 * Steps a small world through time and compares a node's position, rotation and scale, and the
 * calls made on the way, with values worked out by hand. The callbacks append words to one shared
 * string, so one comparison shows which calls came, how often and in what order. Slides are
 * linear, which keeps their expected values proportional to the time passed.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/frames.h"

namespace nursery {
namespace {

struct Tweens : testing::Test {
    World world;
    Node& node = world.persistentRoot().addChild("prop");
    std::string story;

    Action<> note(std::string word) {
        return [this, word] { story += word; };
    }
    Tween slide(float x, float seconds) { return tween::localMoveX(node, x, seconds).ease(Ease::Linear); }
    /// A call, a slide by 2 from x = 1 and a call, in a yoyo.
    Tween yoyo(int loops) {
        // The slide is relative, so the start is put back for each new yoyo: from 1 to 3 and back.
        node.position.x = 1;
        return tween::sequence(node)
            .appendCallback(note("a"))
            .append(slide(2, 0.5f).relative().onComplete(note("b")))
            .appendCallback(note("c"))
            .loops(loops, Loop::Yoyo)
            .onComplete(note("."));
    }
};

TEST_F(Tweens, StartsFromTheValueAfterItsDelayAndEasesOut) {
    tween::localMoveX(node, 4, 1).relative().delay(0.5f).onComplete(note("done"));
    stepSeconds(0.25f);
    node.position.x = 10;
    stepSeconds(0.75f);
    // Half of the second after the delay is over, and easing out has covered three quarters of the
    // way: 10 + 0.75 * 4. The start is read when the delay ends, hence 10 and not 0.
    EXPECT_NEAR(node.position.x, 13, 1e-3);
    stepSeconds(0.5f);
    EXPECT_EQ(node.position.x, 14);
    EXPECT_EQ(story, "done");
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(Tweens, Loops) {
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [kind, inSecondLoop, atEnd] : cases) {
        node.position.x = 0;
        // With `speedBased` the 4 seconds become 4 units a second, so a loop of 4 units takes one
        // second. A quarter into the second loop that gives 1 after a restart, 4 - 1 on the way
        // back and 4 + 1 when loops add up.
        slide(4, 4).speedBased().loops(2, kind);
        stepSeconds(1.25f);
        EXPECT_NEAR(node.position.x, inSecondLoop, 1e-3);
        stepSeconds(1);
        EXPECT_EQ(node.position.x, atEnd);
    }
}

TEST_F(Tweens, OnlyRealTimeRunsWhileTimeStandsStill) {
    gameTime::setScale(0);
    slide(1, 0.1f);
    tween::rotate(node, 720, 0.1f).realTime();
    stepSeconds(0.2f);
    EXPECT_EQ(node.position.x, 0);
    EXPECT_EQ(node.rotation, 720);
}

TEST_F(Tweens, AreControlledByTargetOrId) {
    slide(6, 1).id("slide").onComplete(note("slid"));
    tween::rotate(node, 90, 1).onComplete(note("turned"));
    tween::pause("slide");
    stepSeconds(0.5f);
    EXPECT_EQ(node.position.x, 0);
    tween::resume(node);
    stepSeconds(0.25f);
    EXPECT_NEAR(node.position.x, 1.5f, 1e-3);
    tween::complete("slide");
    // The turn is three quarters done here: killing drops it without its callback, while
    // completing jumps to the end and makes the call.
    tween::kill(node);
    stepSeconds(1);
    EXPECT_EQ(node.position.x, 6);
    EXPECT_EQ(story, "slid");
}

TEST_F(Tweens, EndWithTheirTargetAndSpareADestroyedOwner) {
    Node& other = node.addChild("other");
    const Tween orphan = tween::scale(other, 2, 0.2f).onComplete(note("orphan"));
    // The callback belongs to `other` and is skipped once that is gone, though the slide itself
    // moves `node`.
    slide(1, 0.2f).onComplete(&other, [&] { story += "ownerless"; });
    tween::sequence(node).append(tween::rotate(other, 9, 0.2f)).appendCallback(note("rest"));
    other.destroy();
    stepSeconds(0.3f);
    EXPECT_EQ(story, "rest");
    EXPECT_FALSE(orphan.isActive());
    orphan.complete();
}

TEST_F(Tweens, CallsMayKillAndRestartTheirOwnTween) {
    int restarts = 0;
    std::function<void()> run = [&] {
        tween::kill(node);
        node.position.x = 0;
        // Two units a second reach 1.99 after about one second, so 3.5 seconds hold three
        // restarts. The update kills the very tween that is calling it, which must outlast its own
        // callback.
        slide(1, 0.5f).relative().loops(Tween::endless, Loop::Incremental).onUpdate([&] {
            if (node.position.x < 1.99f) return;
            ++restarts;
            run();
        });
    };
    run();
    stepSeconds(3.5f);
    EXPECT_EQ(restarts, 3);

    tween::kill(node);
    // The slide to 9 takes no time, so it would show at once if the sequence went on after its own
    // end.
    tween::sequence(node).appendCallback([&] { tween::kill(node); }).appendCallback(note("late")).append(slide(9, 0));
    stepFrames(2);
    EXPECT_EQ(story, "");
    EXPECT_LT(node.position.x, 2);
}

TEST_F(Tweens, SequenceRestartsFromWhereItBegan) {
    tween::sequence(node)
        .appendCallback(note("a"))
        .appendInterval(0.5f)
        .append(slide(2, 0.5f).onComplete(note("b")))
        .join(tween::rotate(node, 90, 0.25f))
        .append(slide(5, 0.5f))
        .insertCallback(1.5f, note("c"))
        .loops(2)
        .onComplete(note("."));
    // One loop lasts 1.5 s, and 1.25 is halfway through the slide from 2 to 5. Half a second later
    // the second loop is still in its opening interval, with position and angle back at their
    // start.
    stepSeconds(1.25f);
    EXPECT_NEAR(node.position.x, 3.5f, 1e-3);
    stepSeconds(0.5f);
    EXPECT_EQ(node.position.x, 0);
    EXPECT_EQ(node.rotation, 0);
    stepSeconds(1.25f);
    EXPECT_EQ(node.position.x, 5);
    EXPECT_EQ(story, "abcabc.");
}

TEST_F(Tweens, NestedSequencesPlayBackwardInAYoyo) {
    const auto inner = tween::sequence(node).append(slide(1, 0.5f)).append(slide(3, 0.5f));
    tween::sequence(node).append(inner).append(slide(4, 0.25f).loops(2, Loop::Yoyo)).loops(Tween::endless, Loop::Yoyo);
    // One pass takes 1.5 s, or six samples. The sixth is the turn at 3, and the next six run in
    // reverse down to 0, with the small yoyo between 3 and 4 played backward too.
    for (const float x : {0.5f, 1.f, 2.f, 3.f, 4.f, 3.f, 4.f, 3.f, 2.f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 2.f}) {
        stepSeconds(0.25f);
        EXPECT_NEAR(node.position.x, x, 1e-3);
    }
}

TEST_F(Tweens, PunchesAndShakesSwingBothWaysAndComeBack) {
    node.rotation = 5;
    tween::punchScale(node, Vec2(0.2f), 1, 5);
    tween::shakeRotation(node, 45, 1);
    std::vector<float> scales, angles;
    for (int i = 0; i < 60; ++i) {
        stepFrames();
        scales.push_back(node.scale.x);
        angles.push_back(node.rotation);
    }
    using namespace testing;
    EXPECT_THAT(scales, AllOf(Contains(FloatNear(1.2f, 1e-3f)), Contains(Lt(0.9f))));
    EXPECT_THAT(angles, AllOf(Contains(Gt(20)), Contains(Lt(-10))));
    EXPECT_EQ(node.scale, Vec2(1));
    EXPECT_EQ(node.rotation, 5);
}

TEST_F(Tweens, PathPassesItsWaypointsAtAnEvenPaceAndStaysUpright) {
    const Tween flight = tween::path(node, {{0, 0}, {3, 1}, {0, 2}, {-4, 2}}, 2, tween::Facing::SideScroller)
                             .speedBased()
                             .ease(Ease::Linear);
    stepSeconds(1);
    EXPECT_NEAR(glm::length(node.position), 2, 0.05);
    EXPECT_EQ(node.scale.x, 1);
    float nearest = 9;
    // The first second covers 2 units, less than the 3.16 to the waypoint, which therefore still
    // lies ahead. The limit of 600 ends the search if the flight does not.
    for (int i = 0; i < 600 && flight.isActive(); ++i, stepFrames())
        nearest = std::min(nearest, glm::distance(node.position, {3, 1}));
    EXPECT_LT(nearest, 0.03f);
    EXPECT_LT(glm::distance(node.position, {-4, 2}), 1e-3f);
    EXPECT_EQ(node.scale.x, -1);
    EXPECT_NEAR(node.rotation, 0, 10);
}

TEST_F(Tweens, YoyoSequenceTurnsAtEachEndWithoutRepeatingIt) {
    yoyo(4);
    // A turn is shared by two passes but its calls are made once: c is not repeated as the way
    // back begins, nor a as the third pass sets out. The slide's own b stays silent in reverse.
    const std::pair<float, std::string> frames[] = {{2, "a"},    {3, "abc"},    {2, "abc"},    {1, "abca"},
                                                    {2, "abca"}, {3, "abcabc"}, {2, "abcabc"}, {1, "abcabca."}};
    for (const auto& [x, told] : frames) {
        stepSeconds(0.25f);
        EXPECT_NEAR(node.position.x, x, 1e-3);
        EXPECT_EQ(story, told);
    }
}

TEST_F(Tweens, YoyoSequenceThatCrossesSeveralTurnsAtOnceEndsAsIfPlayed) {
    for (const int loops : {3, 4}) {
        story.clear();
        yoyo(loops).complete();
        EXPECT_EQ(node.position.x, loops % 2 ? 3 : 1) << loops;
        EXPECT_EQ(story, loops % 2 ? "abcabc." : "abcabca.") << loops;
    }
}

} // namespace
} // namespace nursery
