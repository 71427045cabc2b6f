/*
 * Plays fingers, bodies, particles and a brush through the engine frame by frame, without a real
 * screen touch. The fixture owns a world and places nodes with a collider and a component that
 * listens; its press, move and lift helpers each report a finger and then step a frame, so
 * handlers have run when they return. Handlers write words into a story, and the tests compare
 * that story to check which calls came and in what order.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/pointer.h"
#include "engine/paint/paint_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "support/frames.h"

namespace nursery {
namespace {

/// Notes its contacts, and lets a test act inside them.
struct Feeler : Component {
    // The story is written first because the action may destroy this very component; nothing of it
    // is touched afterwards.
    void note(const char* handler) {
        story += std::string(handler) + " ";
        during(handler);
    }
    void onTriggerEnter(Collider&) override { note("enter"); }
    // Counted apart, so that a story does not depend on how many frames a contact lasts.
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { note("exit"); }
    void onCollisionEnter(Collider&) override { note("bump"); }

    std::string story;
    int stays = 0;
    Action<std::string> during;
};

/// Follows the finger, and jumps home when it is let go.
struct Dragged : Feeler {
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { node().position = pointer::worldPosition(); }
    void onPointerTap() override { note("tap"); }
    // Moves home before noting, so an action run by the note finds the node already there.
    void onPointerUp() override {
        node().position = Vec2(0);
        note("up");
    }
};

struct Touch : testing::Test {
    World world;
    Node& root = world.persistentRoot();

    // The collider is added before the component, and colliderOf relies on its being there. Boxes
    // are given by their full size: one of height 1 reaches 0.5 up from its centre.
    template <class T>
    T& place(Vec2 at, Shape shape = Shape::box(Vec2(1))) {
        Node& node = root.addChild("thing", at);
        node.add<Collider>(std::move(shape));
        return node.add<T>();
    }
    Dragged& placeProp() {
        Dragged& prop = place<Dragged>({0, 0});
        prop.node().add<RigidBody>();
        return prop;
    }

    static Collider& colliderOf(Component& component) { return component.node().require<Collider>(); }
    static Vec2 onScreen(Vec2 point) { return Camera::main().worldToScreen(point); }
    static void press(Vec2 at) {
        pointer::fingerDown(1, onScreen(at));
        stepFrames();
    }
    static void moveTo(Vec2 at) {
        pointer::fingerMove(1, onScreen(at));
        stepFrames();
    }
    static void lift() {
        pointer::fingerUp(1);
        stepFrames();
    }
};

TEST_F(Touch, FirstFingerOwnsThePointerAndAQuickTapTakesTwoFrames) {
    pointer::fingerDown(1, {10, 10});
    pointer::fingerDown(2, {500, 500});
    pointer::fingerUp(1);
    pointer::fingerMove(2, {600, 600});
    // Down and up both arrived before this frame, yet it shows just the press, and the release
    // waits for the next one. Otherwise a quick tap could pass unseen.
    stepFrames();
    EXPECT_TRUE(pointer::pressed() && pointer::held() && !pointer::released());
    stepFrames();
    EXPECT_TRUE(!pointer::pressed() && !pointer::held() && pointer::released());
    pointer::fingerUp(2);
    stepFrames();
    EXPECT_FALSE(pointer::released());
    EXPECT_EQ(pointer::screenPosition(), Vec2(10, 10));
}

TEST_F(Touch, PressPassesThroughZonesButNotThroughTheUi) {
    Dragged& prop = place<Dragged>({0, 0});
    Collider& zone = colliderOf(place<Feeler>({0, 0}));
    // Puts the zone ahead of the prop at the same spot, so the press would stop at the zone if
    // zones could take it.
    zone.priority = 1;
    press({0, 0});
    lift();
    EXPECT_EQ(std::exchange(prop.story, ""), "down tap up ");

    press({0, 0});
    pointer::cancel();
    stepFrames();
    EXPECT_EQ(std::exchange(prop.story, ""), "down up ");

    pointer::fingerDown(1, onScreen({0, 0}));
    // The pointer's part of a frame is done by hand here, so that the claim falls between taking
    // in the finger and telling the colliders. The later lift stays silent too.
    pointer::advance();
    pointer::claim();
    pointer::sendToColliders();
    lift();
    EXPECT_EQ(prop.story, "");
}

TEST_F(Touch, PropMayDestroyItselfWhenPressed) {
    Dragged& prop = place<Dragged>({0, 0});
    prop.during = [&](std::string) { prop.node().destroy(); };
    press({0, 0});
    moveTo({1, 1});
    lift();
    EXPECT_TRUE(physics::colliders().empty());
    EXPECT_TRUE(faults::all().empty());
}

TEST_F(Touch, RaycastPicksByLayerThenPriorityThenDrawingOrder) {
    auto& front = place<SpriteRenderer>({0, 0}, Shape::circle(2));
    auto& back = place<SpriteRenderer>({0, 0});
    front.sortingOrder = 1;
    back.node().layer = 8;
    auto& mesh = root.addChild("mesh").add<MeshCollider>(Shape::box(Vec2(9)));
    EXPECT_EQ(physics::raycast({0, 0}), &colliderOf(front));
    EXPECT_EQ(physics::raycast({0, 0}, layerMask(8)), &colliderOf(back));
    colliderOf(back).priority = 1;
    EXPECT_EQ(physics::raycast({0, 0}), &colliderOf(back));
    // The point is about 2.69 from the centre, outside the circle of radius 2 though inside its
    // bounding square. The mesh covers it as well, but plain raycasts do not report meshes.
    EXPECT_EQ(physics::raycast({1.9f, 1.9f}), nullptr);
    EXPECT_EQ(physics::raycastMeshes(Camera::main(), onScreen({0, 0})), &mesh);
}

TEST_F(Touch, ConcaveShapeFollowsTheWholeTransform) {
    const Shape corner{{{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}}, {Vec2(0), Vec2(2)}};
    Node& node = place<Feeler>({1, 0}, corner).node();
    node.rotation = 90;
    node.scale = {-2, 1};
    // Undoing position, rotation and scale in that order takes (0.5, -3) to (-0.5, -3), then (-3,
    // 0.5), then (1.5, 0.5), inside the second part. The next point becomes (0.5, 1.5) in the
    // first part, and the third (1.5, 1.5), which is in the notch.
    EXPECT_TRUE(physics::raycast({0.5f, -3}));
    EXPECT_TRUE(physics::raycast({-0.5f, -1}));
    EXPECT_FALSE(physics::raycast({-0.5f, -3}));
    // A scale of zero cannot be undone, so the shape must be hit nowhere, not even at the node's
    // own position.
    node.scale = Vec2(0);
    EXPECT_FALSE(physics::raycast({1, 0}));
}

TEST_F(Touch, SilhouetteCoversOnlyWhatIsOpaque) {
    const auto picture = Texture::create(2, 2, Color::white());
    picture->setPixel(1, 1, {0, 0, 0, 0});
    const Shape shape = Shape::silhouette(Sprite::of(picture, 1));
    EXPECT_TRUE(shape.contains({0.5f, -0.5f}) && shape.contains({-0.5f, 0.5f}));
    EXPECT_FALSE(shape.contains({0.5f, 0.5f}));
}

TEST_F(Touch, FastDragMeetsAThinZoneButTheJumpHomeDoesNot) {
    Dragged& prop = placeProp();
    Feeler& thin = place<Feeler>({2, 0}, Shape::box({0.05f, 3}));
    Feeler& bodiless = place<Feeler>({2, 1.5f});
    press({0, 0});
    // One frame carries the prop from 0 to 5, and at neither end does it touch the zone, which is
    // 0.05 wide at x = 2. The contact is found only if the path between is checked.
    moveTo({5, 0});
    lift();
    stepFrames(2);
    EXPECT_EQ(thin.story, "enter exit ");
    EXPECT_EQ(thin.stays, 1);
    EXPECT_EQ(prop.story, "down enter exit tap up ");
    // It overlaps the thin zone between y = 1 and 1.5, but neither of the two has a body, so there
    // is no contact.
    EXPECT_EQ(bodiless.story, "");
}

TEST_F(Touch, ContactEndsHoweverOneSideGoes) {
    const std::function<void(Node&)> ways[] = {
        [](Node& node) { node.position.x = 3; },
        [](Node& node) { node.require<Collider>().setEnabled(false); },
        [](Node& node) { node.require<Collider>().destroy(); },
        [](Node& node) { node.setActive(false); },
        [](Node& node) { node.destroy(); },
    };
    for (const auto& leave : ways) {
        const Ref<Dragged> prop = placeProp();
        Feeler& mouth = place<Feeler>({0.5f, 0});
        // Leaves from inside the contact handler, and again if an exit is still delivered.
        prop->during = [&](std::string) { leave(prop->node()); };
        stepFrames(3);
        EXPECT_EQ(mouth.story, "enter exit ");
        mouth.node().destroy();
        // The last way destroys the prop itself, and the Ref then tests false.
        if (prop) {
            EXPECT_EQ(prop->story, "enter exit ");
            prop->node().destroy();
        }
        stepFrames();
    }
    EXPECT_TRUE(faults::all().empty());
}

TEST_F(Touch, ThrownBodyFliesItsArcAndLandsOnSolidGround) {
    Feeler& candy = place<Feeler>({0, 0}, Shape::circle(0.25f));
    Feeler& hoop = place<Feeler>({2, 1.2f});
    colliderOf(candy).isTrigger = false;
    colliderOf(place<Feeler>({0, -2}, Shape::box({100, 1}))).isTrigger = false;
    // The upward speed is half of 9.81, so under that gravity the candy is back at height 0 after
    // one second, 4 to the right, with its peak of about 1.23 at x = 2, inside the hoop. It comes
    // to rest at -2 + 0.5 + 0.25 = -1.25.
    candy.node().add<RigidBody>(RigidBody::Type::Dynamic).velocity = {4, 4.905f};
    stepSeconds(1);
    EXPECT_LT(glm::distance(candy.node().position, {4, 0}), 0.1f);
    stepSeconds(1);
    EXPECT_NEAR(candy.node().position.y, -1.25f, 0.03f);
    EXPECT_EQ(hoop.story, "enter exit ");
    EXPECT_THAT(candy.story, testing::StartsWith("enter exit bump "));

    // Out of a pool, it falls afresh, and may put itself away on landing.
    candy.during = [&](std::string) { candy.node().setActive(false); };
    // Switching off and on has to clear the old speed, or the candy would drift away from x = -3.
    candy.node().setActive(false);
    candy.node().position = {-3, 0};
    candy.node().setActive(true);
    stepSeconds(1);
    EXPECT_FALSE(candy.node().isActive());
    EXPECT_NEAR(candy.node().position.x, -3, 1e-3);
}

TEST_F(Touch, ParticlesRunOutWithTheirChildrenAndPopOnTheTrigger) {
    auto& system = root.addChild("burst").add<ParticleSystem>(ParticleSettings{.bursts = {{3}}, .duration = 0.1f});
    auto& child =
        system.node().addChild("stream", {3, 0}).add<ParticleSystem>(ParticleSettings{.rate = 10, .loop = true});
    stepSeconds(2.55f);
    EXPECT_TRUE(system.positions().empty());
    // Ten particles a second with about ten alive means that each lives for about a second.
    EXPECT_NEAR(child.positions().size(), 10, 1);
    system.stop();
    // The burst itself is long over; the particles of the child keep the system playing until they
    // run out, within the 1.1 seconds below.
    EXPECT_TRUE(system.isPlaying());
    stepSeconds(1.1f);
    EXPECT_FALSE(system.isPlaying());

    std::vector<Vec2> popped;
    system.trigger = colliderOf(place<Feeler>({0, 0}));
    system.onTrigger = [&](const std::vector<Vec2>& places) {
        // Copied before the system is switched off from inside its own callback.
        popped = places;
        system.node().setActive(false);
    };
    system.play();
    stepFrames();
    EXPECT_EQ(popped, std::vector(3, Vec2(0)));
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Touch, BrushUncoversThePatternInOneUnbrokenStroke) {
    auto& surface = root.addChild("sheet", {1, 0}).add<PaintSurface>(Rect::around({0, 0}, {4, 2}));
    auto& manager = root.add<PaintManager>(surface);
    const Color red = Color::hex(0xff0000);
    manager.SetPatternPaint(Texture::create(200, 100, red));
    // The sheet sits at x = 1, so the finger starts left of it at local -5 and one move takes it
    // to local 1. The stroke must be filled in between the two: column 70 lies on it, 20 rows off
    // its middle the edge is half clear, and column 190 lies beyond its end.
    press({-4, 0});
    moveTo({2, 0});
    ASSERT_TRUE(surface.picture());
    EXPECT_EQ(surface.picture()->pixel(70, 50), red);
    EXPECT_NEAR(surface.picture()->pixel(70, 70).a, 0.5f, 0.2f);
    EXPECT_EQ(surface.picture()->pixel(190, 50).a, 0);

    manager.SetClearColor();
    manager.SetPaintable(false);
    // The finger is still down, but with painting switched off this move must not start a new
    // picture.
    moveTo({1, 0});
    EXPECT_FALSE(surface.picture());
}

} // namespace
} // namespace nursery
