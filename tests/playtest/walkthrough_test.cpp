/*
 * Plays a small scene built in code through the walkthrough helpers, which find targets by name
 * and touch them as a player would. The Yard fixture registers buildYard in options.prepare, so
 * start("Yard") can open it. The tests then compare the protocol's state answer, saved settings
 * and captured pixels, and check that the helpers themselves fail when they should.
 */
#include "support/walkthrough.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/base/dice.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/catalogue.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"
#include "foundations/config/config.h"
#include "playtest/protocol.h"

namespace nursery {
namespace {

using testing::HasSubstr;

/// Follows the finger, and rolls a little way when it is let go.
class Ball : public Component {
public:
    void onPointerDrag() override { node().position = pointer::worldPosition(); }
    // The random roll is what makes runs with different seeds differ; x may end up to half a unit
    // from where the finger let go.
    void onPointerUp() override { node().position.x += dice::real(-0.5f, 0.5f); }
};

void buildYard(Node& root) {
    Node& ball = root.addChild("ball", {-3, 1});
    Sprite picture = Sprite::of(Texture::create(100, 100, Color::black()));
    picture.path = "Yard/red ball";
    ball.add<SpriteRenderer>(picture);
    ball.add<Collider>(Shape::box({1, 1}));
    ball.add<Ball>();
    root.addChild("basket", {6.67f, -2}).add<Collider>(Shape::box({4, 1}));
    root.addChild("cloud", {0, 20}).add<Collider>(Shape::box({1, 1}));

    Node& canvas = root.addChild("canvas");
    canvas.add<Canvas>();
    Node& bell = canvas.addChild("bell", {0, 250});
    bell.add<UiRect>(Vec2(100));
    bell.add<Button>().onClick.add(root, [] { settings::setInt("rings", settings::getInt("rings") + 1); });
}

class Yard : public BabyWalkthrough {
protected:
    Yard() {
        options.prepare = [] { Catalogue::current().addScene("Yard", buildYard); };
    }
};
FOR_BABIES(Yard, girl_3y);

TEST_P(Yard, ListsWhatIsOnScreen) {
    start("Yard");
    EXPECT_EQ(Config::currBabyType, GetParam());
    const std::string state = answer(game(), "state");
    // At 1334x750 with 100 pixels to a unit, the ball's centre is 667 - 300 = 367 across and 375 -
    // 100 = 275 down, so its box starts at 317,225. The basket's box is 400 wide from 1134, but is
    // cut to 200 at the right edge.
    EXPECT_THAT(state, HasSubstr(R"({"name":"ball","kind":"collider","rect":[317,225,100,100],"picture":"red ball"})"));
    EXPECT_THAT(state, HasSubstr(R"({"name":"basket","kind":"collider","rect":[1134,525,200,100]})"));
    EXPECT_THAT(state, HasSubstr(R"({"name":"bell","kind":"ui")"));
    EXPECT_FALSE(sees("cloud"));
}

TEST_P(Yard, IsPlayedAtAnySizeAndRemembersOverARestart) {
    for (const Vec2 size : {Vec2(1334, 750), {1024, 768}, {2400, 600}}) {
        options.engine.size = size;
        start("Yard");
        drag("ball", "bask*");
        // Only y is compared, because letting go rolls the ball along x.
        EXPECT_NEAR(the<Ball>().node().position.y, -2, 0.05f);
        tap("bell");
        restart();
        tap("bell");
        // One ring before the restart and one after it. start() has to begin with fresh settings,
        // or the second size would already read 4.
        EXPECT_EQ(settings::getInt("rings"), 2);
    }
}

TEST_P(Yard, TheSameSeedAndTouchesGiveTheSameRun) {
    const auto play = [&](int seed) {
        options.engine.seed = seed;
        start("Yard");
        swipe("ball", {200, 100});
        rub("ball", pixelOf({0, 0}), 0.5f);
        return std::pair(answer(game(), "state"), game().capture()->editPixels());
    };
    const auto first = play(5);
    // Another seed is played between the two runs with 5, so anything left over from it would
    // spoil the last comparison.
    EXPECT_TRUE(play(6) != first);
    EXPECT_TRUE(play(5) == first);
}

TEST_P(Yard, FailsOverAnAbsentTargetAndOverMissingContent) {
    start("Yard");
    // The error for an absent target lists the targets that are there, with their places.
    EXPECT_THAT([&] { tap("cloud"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("basket at")));
    Sprite::load("Yard/swing");
    EXPECT_NONFATAL_FAILURE(restart(), "Yard/swing");
}

} // namespace
} // namespace nursery
