/*
 * Checks the components that let a child drag, touch, carry and swipe. The tests drive them with
 * pointer positions in pixels, where y grows downwards, and px turns such positions into the world
 * positions to compare with. Several props must return home when released, so the next press can
 * find them at the same spot.
 */
#include "foundations/props/swipe_detector.h"
#include "foundations/props/touch_to_move_item.h"
#include "foundations/props/zl_item_drag.h"
#include "foundations/props/zl_item_touch.h"
#include "support/stage.h"

namespace nursery {
namespace {

class Props : public Stage {
protected:
    static Node& addBottle(Node& root) { return addProp(root, "bottle", "Requests/eat", px(300, 400)); }
};

TEST_F(Props, ADraggedPropKeepsItsGripJumpsBackAndKnowsTheMouth) {
    open([](Node& root) {
        reportContacts(addBottle(root)).add<ZLItemDrag>();
        addZone(root, "mouth", px(800, 300), pxSize(100, 100), "MouthOpen");
    });
    auto& prop = the<ZLItemDrag>();
    drag("bottle", "mouth");
    EXPECT_TRUE(prop.isCheckMouseUp);
    EXPECT_EQ(prop.node().position, px(300, 400));

    // The press lands 30 pixels right of the prop's centre, and that offset is kept: with the
    // finger at 1130 the prop is at 1100. Passing over the mouth does not count, because the
    // release happens elsewhere.
    press(Vec2(330, 400));
    moveTo("mouth");
    moveTo(Vec2(1130, 600));
    EXPECT_LT(glm::distance(prop.node().position, px(1100, 600)), 0.02f);
    release();
    EXPECT_FALSE(prop.isCheckMouseUp);

    press("bottle");
    // Disabled while held, the prop must go home and ignore the rest of the movement.
    prop.SetItemDrag_Disable();
    moveTo("mouth");
    EXPECT_LT(glm::distance(prop.node().position, px(300, 400)), 0.02f);
}

TEST_F(Props, ATouchPropReportsOnceOnThePressOrOnTheTap) {
    open([](Node& root) { addBottle(root).add<ZLItemTouch>(); });
    int reports = 0;
    the<ZLItemTouch>().InitCallBack([&](auto) { ++reports; });
    for (const bool onPress : {false, true}) {
        the<ZLItemTouch>().isTouchDown = onPress;
        reports = 0;
        tap("bottle");
        EXPECT_EQ(reports, 1);
        drag("bottle", Vec2(900, 100));
        // A drag begins with a press but is no tap, so it adds a report only when the prop reacts
        // to the press.
        EXPECT_EQ(reports, onPress ? 2 : 1);
    }
}

TEST_F(Props, AMarkedPropIsCarriedAboveTheFingerAndPutBack) {
    open([](Node& root) {
        addBottle(root).add<ItemCheckMove>();
        root.add<TouchToMoveItem>();
    });
    const Node& bottle = *root().find("bottle");
    press("bottle");
    moveTo(Vec2(800, 500));
    // The finger is at y = 500 and the prop at 400, so it stays visible above the fingertip.
    EXPECT_LT(glm::distance(bottle.position, px(800, 400)), 0.02f);
    release();
    EXPECT_EQ(bottle.position, px(300, 400));
}

TEST_F(Props, StrokesAreJudgedByTheirLongerSide) {
    open([](Node& root) { root.add<SwipeDetector>().SWIPE_THRESHOLD = 1; });
    SwipeDetector& swipes = *SwipeDetector::Ins;
    swipes.detectSwipeOnlyAfterRelease = true;
    using enum SwipeType;
    for (const auto& [by, type] :
         {std::pair(Vec2(40, -150), Up), {{0, 150}, Down}, {{150, 120}, Right}, {{-150, 0}, Left}, {{90, 0}, Click}}) {
        // Cleared so that the result of the previous stroke cannot pass for this one.
        swipes.type = None;
        swipe(Vec2(600, 400), by);
        EXPECT_EQ(swipes.type, type);
    }

    // While held, each further threshold's length is another swipe, until a click ends the judging.
    int ups = 0;
    swipes.detectSwipeOnlyAfterRelease = false;
    swipes.type = None;
    swipes.onSwipeUp = [&] { ++ups; };
    game().down({600, 700});
    // The first two moves cover 120 pixels each and count as swipes. The third covers 10 and is a
    // click, so the long last move no longer counts.
    for (const float y : {580, 460, 450, 200}) game().move({600, y});
    EXPECT_EQ(ups, 2);
}

} // namespace
} // namespace nursery
