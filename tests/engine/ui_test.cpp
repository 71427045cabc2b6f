/*
 * Builds small interfaces on canvases, touches them with a simulated finger and checks the clicks
 * heard, the controls offered as targets and the pixels drawn. Buttons and toggles write to one
 * shared list, so its order is the order of events. Changes in layout need a stepped frame before
 * they are looked at. The pixel figures assume a screen of 1334 by 750, whose centre is (667,
 * 375).
 */
#include <gmock/gmock.h>

#include "engine/graphics/display.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "scenes/kit/ui.h"
#include "support/finger.h"
#include "support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

class Ui : public testing::Test {
protected:
    Ui() { content::open(content::locate()); }

    Button& addButton(Node& parent, const std::string& name, Pin pin = {}) {
        Button& button = addBox(parent, name, pin, Vec2(100)).add<Button>();
        button.onClick.add(button, [this, name] { heard.push_back(name); });
        return button;
    }

    /// A window of 200 by 300 on cells named "0", "1", ...
    ScrollView& addList(int cells) {
        ScrollView& list = addScrollList(canvas, "list", {}, {200, 300}, ScrollView::Axis::Vertical, Vec2(100));
        for (int i = 0; i < cells; ++i) addButton(*list.content, std::to_string(i));
        stepFrames();
        return list;
    }

    static std::vector<std::string> targetNames() {
        std::vector<std::string> names;
        for (const auto& target : ui::targets()) names.push_back(target.control->node().name);
        return names;
    }

    /// Around the pixels of a frame that are close to a colour; empty without any.
    static Rect boundsOf(Color color) {
        const TexturePtr frame = Display::current().capture();
        // The bounds start inside out, so the first match sets both corners, and without a match
        // min stays above max and the result is an empty rectangle. The far corner is x + 1, y +
        // 1, so a single pixel measures 1 by 1.
        Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 0; y < frame->height(); ++y) {
            for (int x = 0; x < frame->width(); ++x) {
                const Color c = frame->pixel(x, y);
                if (std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b) < 0.2f)
                    bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
            }
        }
        return bounds.min.x < bounds.max.x ? bounds : Rect{};
    }

    static constexpr Color blue{0, 0, 1}, red{1, 0, 0};

    // `canvas` is made from the root of this world, so the world has to be declared first.
    World world;
    Node& canvas = addCanvas(world.persistentRoot());
    std::vector<std::string> heard;
};

TEST_F(Ui, AnchorsFollowTheScreenAndKeepWhatATweenHasAdded) {
    Node& corner = addBox(canvas, "corner", {anchor::topLeft, 76, -74});
    tween::localMoveX(corner, corner.position.x + 100, 0.1f);
    stepSeconds(0.2f);
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1560, 720), Vec2(1334, 750)}) {
        screen::resize(size);
        stepFrames();
        // The design of 1334 by 750 is fitted whole into the window by the tighter side: 1024 by
        // 768 gives 0.768 from the width, which puts the corner at about 135 from the left. The
        // 176 is the anchor's 76 plus the 100 of the tween, so a resize must not reset what was
        // added.
        const float scale = std::min(size.x / 1334, size.y / 750);
        const Vec2 shown = Camera::main().worldToScreen(corner.worldPosition());
        EXPECT_NEAR(shown.x, 176 * scale, 0.1f);
        EXPECT_NEAR(shown.y, size.y - 74 * scale, 0.1f);
    }
}

TEST_F(Ui, TheTopMostThingTakesThePressAndOnlyReachableControlsAreTargets) {
    const Button& under = addButton(canvas, "under");
    addButton(canvas, "beyond the edge", {900, 0});
    addButton(canvas, "shrunk", {200, 0}).node().scale = Vec2(0);
    Node& blocker = addBlocker(canvas, "blocker").node();
    Button& over = addButton(addCanvas(world.persistentRoot(), "upper", 1), "over", {-300, 0});
    stepFrames();
    EXPECT_THAT(targetNames(), ElementsAre("over"));
    // The blocker takes this press: the pointer counts as claimed, yet no click is heard.
    finger::tap(under);
    EXPECT_TRUE(pointer::isClaimed());
    finger::tap(over);

    blocker.setActive(false);
    over.interactable = false;
    EXPECT_THAT(targetNames(), ElementsAre("under"));
    finger::tap(over);
    finger::tap(under);
    // Nothing lies at this point, so the press is left for whatever is behind the interface.
    finger::tap({4, 2});
    EXPECT_FALSE(pointer::isClaimed());
    EXPECT_THAT(heard, ElementsAre("over", "under"));
}

TEST_F(Ui, APressThatLeavesIsCancelledOrIsCoveredIsNoClick) {
    Button& button = addButton(canvas, "button");
    finger::down({0, 0});
    finger::slide({3, 0});
    finger::up();

    finger::down({0, 0});
    pointer::cancel();
    stepFrames();

    finger::down({0, 0});
    // The blocker comes and goes while the finger is down and still in place; the press must not
    // become a click.
    addBlocker(canvas, "blocker").node().destroy();
    finger::up();

    finger::down({0, 0});
    button.node().destroy();
    finger::slide({0.1f, 0});
    finger::up();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Ui, ASloppyTapOnACellClicksAndADragScrolls) {
    ScrollView& list = addList(12);
    EXPECT_THAT(targetNames(), ElementsAre("0", "1", "2"));
    finger::down({0, -0.2f});
    // The finger moves 0.6 sideways but 0.25 upward, so a vertical list still treats it as a tap.
    finger::slide({0.6f, 0.05f});
    finger::up();
    EXPECT_EQ(list.verticalPosition(), 1);

    finger::down({0, -0.2f});
    finger::slide({0, 1});
    finger::up();
    const float released = list.verticalPosition();
    EXPECT_LT(released, 1);
    stepSeconds(3);
    EXPECT_LT(list.verticalPosition(), released - 0.1f) << "it glides on";
    // The glide has to come to a full stop, not merely slow down, hence the exact zero.
    EXPECT_EQ(list.velocity, Vec2(0));
    EXPECT_THAT(heard, ElementsAre("1"));

    list.setVerticalPosition(-3);
    EXPECT_EQ(list.verticalPosition(), 0);
    EXPECT_THAT(targetNames(), ElementsAre("9", "10", "11"));
}

TEST_F(Ui, AListThatFitsNeitherScrollsNorSwallowsTaps) {
    ScrollView& list = addList(2);
    finger::down({0, 0.6f});
    // Both ends of this movement lie on cell "0". With nothing to scroll, the list must leave the
    // press to the button.
    finger::slide({0, 1.2f});
    finger::up();
    EXPECT_THAT(heard, ElementsAre("0"));
    EXPECT_EQ(UiRect::of(*list.content).anchoredPosition(), Vec2(0));
}

TEST_F(Ui, AStripOnAWorldCanvasFillsColumnsAndScrollsSideways) {
    Node& board = addWorldCanvas(world.persistentRoot(), "board", {2, 1});
    ScrollView& list = addScrollList(board, "list", {}, {220, 240}, ScrollView::Axis::Horizontal, Vec2(100), 2);
    for (int i = 0; i < 9; ++i) addButton(*list.content, std::to_string(i));
    stepFrames();
    // Cells fill a column of two before the next begins. The window of 220 shows two whole
    // columns, and the sliver of a third is no target.
    EXPECT_THAT(targetNames(), ElementsAre("0", "1", "2", "3"));
    finger::down({2.5f, 1.5f});
    finger::slide({-4, 1.5f});
    finger::up();
    EXPECT_EQ(list.horizontalPosition(), 1);
    // Nine cells make five columns, the last holding "8" alone. Scrolled to the end, its upper
    // place lies under the point where "3" or its neighbour was pressed before.
    finger::tap({2.5f, 1.5f});
    EXPECT_THAT(heard, ElementsAre("8"));
}

TEST_F(Ui, InAGroupOneToggleStaysOnAndTheOldOneReportsFirst) {
    ToggleGroup& group = canvas.add<ToggleGroup>();
    const auto addToggle = [&](const std::string& name, float x, bool on) -> Toggle& {
        Toggle& toggle = addBox(canvas, name, {x, 0}, Vec2(100)).add<Toggle>(on);
        toggle.setGroup(group);
        toggle.onValueChanged.add(toggle, [this, name](bool now) { heard.push_back(name + (now ? " on" : " off")); });
        return toggle;
    };
    addToggle("a", -200, true);
    const Toggle& b = addToggle("b", 200, false);
    finger::tap(b);
    // The second tap would turn off the last toggle that is on, so it changes nothing and nothing
    // is reported.
    finger::tap(b);
    EXPECT_THAT(heard, ElementsAre("a off", "b on"));
}

TEST_F(Ui, AnImageIsFilledClippedAndFaded) {
    Node& window = addBox(canvas, "window", {}, {400, 50});
    window.add<RectClip>();
    Image& image = addBox(window, "image", {}, {200, 100}).add<Image>(Sprite{}, Image::Fit::Stretch);
    image.color = blue;
    image.fillAmount = 0.25f;
    stepFrames();
    // The image spans x 567 to 767, of which a quarter is 50 pixels. It is 100 high, but the
    // window clips it to the 50 around the centre, from 350 to 400.
    EXPECT_EQ(boundsOf(blue).min, Vec2(567, 350));
    EXPECT_EQ(boundsOf(blue).max, Vec2(617, 400));

    CanvasGroup::of(window).alpha = 0.5f;
    EXPECT_EQ(boundsOf(mix(Camera::main().background, blue, 0.5f)).size(), Vec2(50));
}

TEST_F(Ui, TextIsAlignedWrappedShrunkAndThickened) {
    Text& label = addLabel(canvas, "label", "Hello", {}, {300, 200}, 60);
    label.color = blue;
    label.alignment = anchor::left;
    stepFrames();
    const Rect word = boundsOf(blue);
    // The label is 300 wide around 667, so its left edge lies at 517.
    EXPECT_NEAR(word.min.x, 517, 8);
    EXPECT_NEAR(word.centre().y, 375, 8);
    EXPECT_NEAR(word.size().y, 48, 6);

    label.thickening = 5;
    // Thickening by 5 grows the word on both sides, hence 10.
    EXPECT_NEAR(boundsOf(blue).size().x, word.size().x + 10, 2);

    label.text = "Hello Hello";
    EXPECT_GT(boundsOf(blue).size().y, 2 * word.size().y);

    label.text = "Hello little one, how are you today? Unpronounceabilities!";
    const Rect many = boundsOf(blue);
    EXPECT_GT(many.size().x, 200);
    // The box is 300 by 200 with one pixel of slack on each side.
    EXPECT_TRUE(Rect::around({667, 375}, {302, 202}).contains(many.max));
}

TEST_F(Ui, DevanagariAndThaiAreShaped) {
    Text& label = addLabel(canvas, "label", "", {}, Vec2(0), 80);
    label.color = blue;
    const auto sizeOf = [&](const char* text) {
        label.text = text;
        return boundsOf(blue).size();
    };
    EXPECT_LT(sizeOf("क्ष").x, 0.7f * sizeOf("कष").x) << "the conjunct is one glyph";
    EXPECT_GT(sizeOf("ที่").y, sizeOf("ที").y + 5) << "the tone mark stands on the vowel";
}

} // namespace
} // namespace nursery
