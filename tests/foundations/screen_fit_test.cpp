/*
 * Opens the stage at several window sizes and compares the main camera's view with sizes in world
 * units, where 100 design pixels make one unit. The size has to be set before the stage opens.
 */
#include "foundations/screen/anchors.h"
#include "foundations/screen/camera_fit.h"
#include "support/stage.h"

namespace nursery {
namespace {

using ScreenFit = Stage;

TEST_F(ScreenFit, TheKitsCameraShowsTheDesignAreaAndAnchorsKeepTheirDistance) {
    for (const Vec2 size : {Vec2(1334, 750), Vec2(1024, 768), Vec2(1560, 720)}) {
        options.engine.size = size;
        open([](Node& root) {
            root.addChild("top", px(667, 100)).add<Nuvo::AnchorPosition>(Nuvo::AnchorType::Top);
            root.addChild("left", px(100, 375)).add<Nuvo::AnchorPosition>(Nuvo::AnchorType::Left);
        });
        const Rect view = Camera::main().view();
        // A smaller spare of 0 means that the whole design area shows and touches the view's edges
        // on one axis. At 1024 x 768 the width stays 13.34, the height becomes 10.005, and 2.505
        // is spare.
        const Vec2 spare = view.size() - pxSize(1334, 750);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.001f);
        EXPECT_NEAR(view.max.y - root().find("top")->position.y, 1, 0.001f);
        EXPECT_NEAR(root().find("left")->position.x - view.min.x, 1, 0.001f);
    }
}

TEST_F(ScreenFit, TheOtherFittersShowExactlyWhatTheyAskFor) {
    for (const auto& [size, stepped] : {std::pair(Vec2(1024, 768), 8.0f), {{1280, 720}, 6}, {{1440, 720}, 4.9f}}) {
        options.engine.size = size;
        open([](Node& root) { root.add<SetAutoRaito>(); });
        EXPECT_NEAR(Camera::main().view().size().y, stepped, 0.001f);
        root().add<CameraFitWidth>();
        EXPECT_NEAR(Camera::main().view().size().x, 13.34f, 0.001f);
    }
}

} // namespace
} // namespace nursery
