/*
 * Checks buttons, views, dialogs, progress bars and animated world objects on a bare World,
 * without loading a scene. Time moves only when a test steps it, so the checks can fall in the
 * middle of an animation. Callbacks write their names into one shared list, and its exact content
 * shows what fired, in which order and how often. Many cases interrupt an animation, because a
 * lock, scale or callback left behind there would spoil the next use.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "foundations/screen/camera_fit.h"
#include "foundations/ui/animation_object.h"
#include "foundations/ui/process_bar.h"
#include "foundations/ui/ui_mini_game_base.h"
#include "scenes/kit/ui.h"
#include "support/finger.h"
#include "support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets() { content::open(content::locate()); }

    // The name is captured by value, since the callback runs long after this call has returned.
    void listen(Event<>& event, const std::string& name) {
        event.add(canvas, [this, name] { heard.push_back(name); });
    }

    ZLUIButton& addButton(const std::string& name, float x) {
        ZLUIButton& button = addRoundButton(canvas, name, Icon::Blank, {x, 0});
        listen(button.OnPointerClickCallBack_Completed, name);
        return button;
    }

    ZLUIView& addPanelView(Motion motion) {
        ZLUIView& view = addView(addPanel(canvas, "panel", {100, 50}, Vec2(300)).node(), motion);
        listen(view.ShowBehavior.onCallback_Completed, "shown");
        listen(view.HideBehavior.onCallback_Completed, "hidden");
        stepFrames();
        return view;
    }

    World world;
    // Must stay below `world`, because members are initialised in the order of their declaration.
    Node& canvas = addCanvas(world.persistentRoot());
    std::vector<std::string> heard;
};

TEST_F(Widgets, AClickKeepsAllButtonsQuietForItsAnimationAndItselfALittleLonger) {
    ZLUIButton &a = addButton("a", -200), &b = addButton("b", 200);
    listen(a.OnPointerClickCallBack_Start, "a start");
    finger::tap(a);
    finger::tap(b);
    EXPECT_THAT(heard, ElementsAre("a start"));
    // By now a's animation has released the other buttons, but a itself still refuses clicks. The
    // second tap on a therefore leaves no second "a start", while the tap on b counts.
    stepSeconds(0.2f);
    finger::tap(a);
    finger::tap(b);
    stepSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("a start", "a", "b"));
    EXPECT_TRUE(a.Interactable());
    EXPECT_NEAR(a.node().scale.y, 1, 1e-5f);
}

TEST_F(Widgets, AButtonThatDoesNotBlockLeavesOthersClickableEvenWhileTimeStandsStill) {
    ZLUIButton &a = addButton("a", -200), &b = addButton("b", 200);
    a.BlockAllButtonClicks = false;
    // With game time at a standstill, both clicks must still complete, so the click animation
    // cannot depend on scaled time.
    gameTime::setScale(0);
    finger::tap(a);
    finger::tap(b);
    stepSeconds(0.3f);
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_TRUE(SettingZLUIButton::isClickAvaiable);
}

TEST_F(Widgets, NoLockOutlastsAButtonThatGoesAwayAroundItsClick) {
    using Mishap = void (*)(ZLUIButton&);
    // The button goes away three frames into its animation, inside its own start callback, or
    // before the click. In all three cases the click must not complete, and both the shared lock
    // and the button's own must be open afterwards.
    const Mishap mishaps[] = {
        [](ZLUIButton& button) {
            button.OnPointerClick();
            stepFrames(3);
            button.node().setActive(false);
        },
        [](ZLUIButton& button) {
            button.OnPointerClickCallBack_Start.add(button, [&button] { button.node().setActive(false); });
            button.OnPointerClick();
        },
        [](ZLUIButton& button) {
            button.node().setActive(false);
            button.OnPointerClick();
        },
    };
    for (const Mishap mishap : mishaps) {
        ZLUIButton& button = addButton("button", 0);
        mishap(button);
        stepSeconds(0.5f);
        EXPECT_TRUE(SettingZLUIButton::isClickAvaiable);
        EXPECT_TRUE(button.Interactable());
        EXPECT_EQ(button.node().scale, Vec2(1));
    }
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Widgets, AViewSlidesOffScreenAndBackAndReportsOnTime) {
    ZLUIView& view = addPanelView(Motion::SlideRight);
    view.HideView();
    // The repeated call must neither restart the hiding nor add a second "hidden" to the list.
    view.HideView();
    stepSeconds(0.22f);
    EXPECT_TRUE(view.IsHiding());
    stepSeconds(0.05f);
    EXPECT_TRUE(view.IsHidden() && !view.node().isActive());

    view.ShowView();
    // Showing puts the view beyond the right edge at once, before any frame is stepped, so it does
    // not flash up at its resting place.
    EXPECT_GT(UiRect::of(view.node()).world().min.x, Camera::main().view().max.x);
    stepSeconds(0.45f);
    // After 0.45 s the view is back at its resting x of 100 but has not reported yet. Calling
    // ShowView again here must not lead to a second "shown".
    view.ShowView();
    EXPECT_THAT(heard, ElementsAre("hidden"));
    EXPECT_NEAR(view.node().position.x, 100, 0.01f);
    stepSeconds(0.6f);
    EXPECT_THAT(heard, ElementsAre("hidden", "shown"));
}

TEST_F(Widgets, AnInterruptedViewEndsAsItWasToldLast) {
    ZLUIView& view = addPanelView(Motion::Pop);
    // The hide is overtaken after five frames and must not report, so this part adds just one
    // "shown".
    view.HideView();
    stepFrames(5);
    view.ShowView();
    stepSeconds(1);
    EXPECT_TRUE(view.IsVisible() && view.node().isActive());

    view.ShowView();
    stepFrames(5);
    // Switching the node off in the middle of the pop leaves a partial scale, and the next show
    // must still end at exactly 1.
    view.node().setActive(false);
    view.ShowView();
    stepSeconds(1);
    EXPECT_EQ(view.node().scale, Vec2(1));

    view.ShowView();
    view.HideView();
    stepSeconds(1);
    EXPECT_FALSE(view.node().isActive());
    EXPECT_THAT(heard, ElementsAre("shown", "shown", "hidden"));

    view.HideView();
    EXPECT_NEAR(view.node().scale.x, 0, 1e-4f) << "a hidden view does not flash up";
}

TEST_F(Widgets, AViewWithoutBehavioursSwitchesAtOnce) {
    ZLUIView& view = addPanelView(Motion::Pop);
    view.UseShowBehavior = view.UseHideBehavior = false;
    // Without a hide behaviour nothing is reported, although "hidden" is being listened for.
    // Showing does report, even without its behaviour.
    view.HideView();
    EXPECT_FALSE(view.node().isActive());
    view.ShowView();
    EXPECT_THAT(heard, ElementsAre("shown"));
}

TEST_F(Widgets, ADialogBlocksWhatIsBehindItUntilItsCloseButtonHasHiddenIt) {
    const ZLUIButton& behind = addButton("behind", -600);
    const PopupParts popup = addPopup(canvas, "dialog", {600, 400});
    auto& dialog = popup.root.add<UIMiniGameBase>();
    dialog.view = popup.view;
    dialog.btnClose = popup.close;
    // The second visit shows that closing leaves the dialog fit to be shown again and to block
    // once more.
    for (int visit = 0; visit < 2; ++visit) {
        dialog.Show();
        finger::tap(behind);
        stepSeconds(0.6f);
        finger::tap(*popup.close);
        stepSeconds(0.6f);
        EXPECT_FALSE(popup.root.isActive());
    }
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Widgets, TheProgressBarCompletesInEachOfItsForms) {
    UIProgressBar& bar = addProgressBar(canvas);
    int completions = 0, changes = 0;
    bar.Show([&] { ++completions; });
    bar.Show(0.96f);
    EXPECT_EQ(completions, 0);
    // 0.96 is not yet complete but 0.98 is, so the bar completes a little before it is full.
    bar.Show(0.02f);
    EXPECT_EQ(completions, 1);

    // Of the 24 calls 12 are accepted, and their twelfths add up to 1, which gives the second
    // completion.
    for (int step = 0; step < 12; ++step) {
        bar.Show(1.0f / 12, [&] { ++changes; });
        bar.Show(1.0f / 12, [&] { ++changes; });
        stepSeconds(0.25f);
    }
    EXPECT_EQ(changes, 12) << "a call during the tween is dropped";
    EXPECT_EQ(completions, 2);

    // The later, smaller value must not pull the bar back from 1. This form hides the view but
    // does not run the completion callback, so the count stays at 2.
    bar.Show222(1);
    bar.Show222(0.5f);
    stepSeconds(1);
    EXPECT_EQ(bar.imgProgressBar->fillAmount, 1);
    EXPECT_FALSE(bar.view->node().isActive());
    EXPECT_EQ(completions, 2);
}

TEST_F(Widgets, AProcessBarWithoutAMaximumIsEmpty) {
    auto& bar = canvas.add<ProcessBar>();
    bar.process = addImage(canvas, "fill", "");
    // No maximum is set yet, and the fill must be 0 rather than the result of a division by zero.
    // With a maximum of 4 it is 1 / 4 = 0.25.
    bar.cur = 1;
    stepFrames();
    EXPECT_EQ(bar.process->fillAmount, 0);
    bar.max = 4;
    stepFrames();
    EXPECT_EQ(bar.process->fillAmount, 0.25f);
}

TEST_F(Widgets, AWorldObjectShowsAndHidesWithAViewsAnimation) {
    Node& node = world.persistentRoot().addChild("toy", {2, 1});
    auto& toy = node.add<AnimationObject>();
    toy.useShow = toy.useHide = true;
    toy.animationDataShow = showAnimation(Motion::Pop);
    toy.animationDataHide = hideAnimation(Motion::Pop);
    listen(toy.onShowStartCallback, "showing");
    listen(toy.onShowCompleteCallback, "shown");
    listen(toy.onHideCompleteCallback, "hidden");

    toy.Hide();
    stepSeconds(0.3f);
    EXPECT_TRUE(node.isActive());
    stepSeconds(0.1f);
    EXPECT_FALSE(node.isActive());

    // Hiding what is already hidden reports nothing, and the show that follows at once must win.
    toy.Hide();
    toy.Show();
    stepSeconds(0.45f);
    EXPECT_THAT(heard, ElementsAre("hidden", "showing"));
    stepSeconds(0.1f);
    EXPECT_THAT(heard, ElementsAre("hidden", "showing", "shown"));
    EXPECT_TRUE(node.isActive());
    EXPECT_EQ(node.scale, Vec2(1));
    EXPECT_EQ(node.position, Vec2(2, 1));

    // The node is destroyed while its hide is still running, and the animation must not touch it
    // afterwards.
    toy.Hide();
    node.destroy();
    stepSeconds(1);
    EXPECT_THAT(faults::all(), ElementsAre());
}

TEST_F(Widgets, AWorldObjectTravelsInItsDirectionFromTheCamerasEdge) {
    world.persistentRoot().addChild("camera").add<Camera>().node().add<Nuvo::CameraFit>();
    Node& node = world.persistentRoot().addChild("toy", {2, 1});
    auto& toy = node.add<AnimationObject>();
    toy.useShow = true;
    toy.animationDataShow = showAnimation(Motion::SlideLeft);
    toy.Show();
    // SlideLeft names the direction of travel here: the toy starts on the right at x = 6.67 and
    // moves left to 2. The view above, with SlideRight, came in from the right.
    EXPECT_NEAR(glm::distance(node.position, Vec2(6.67f, 1)), 0, 0.01f);
    stepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(node.position, Vec2(2, 1)), 0, 0.01f);
}

} // namespace
} // namespace nursery
