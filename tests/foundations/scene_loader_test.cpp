/*
 * Asks the loader for scenes and lets measured stretches of time pass, reading the overlay's
 * opacity and the active scene's name in between. The waits within a test add up, so changing one
 * moves every later check to another moment of the same fade. Failures are produced on purpose, by
 * an unknown name or by a replaced answer about content, and then checked through the log and the
 * recorded faults.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/content.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/loading/load_scene.h"
#include "foundations/ui/zl_ui_button.h"
#include "scenes/kit/ui.h"
#include "support/stage.h"

namespace nursery {
namespace {

class SceneLoader : public Stage {
protected:
    static GameSceneManager& loader() { return GameSceneManager::instance(); }
    /// 0 while it is hidden.
    static float overlayAlpha() {
        const Image& overlay = *loader().imageLoading;
        return overlay.isActiveAndEnabled() ? overlay.color.a : 0;
    }
};

TEST_F(SceneLoader, TheGameStartsThroughTheLoadingSceneWhoseBarFillsBeforeTheTitle) {
    start();
    waitForScene("Loading");
    wait(0.7f);
    shot("loading");
    // The bar is about half full at 0.7 s. The loading scene must still be open at 1.1 s and has
    // given way to the title by 1.6 s.
    EXPECT_NEAR(the<LoadScene>().imgLoading->fillAmount, 0.5f, 0.1f);
    EXPECT_EQ(the<LoadScene>().txtLoading->text, "LOADING. .");
    wait(0.4f);
    EXPECT_EQ(scenes::activeName(), "Loading");
    waitForScene("Home", 0.5f);
}

TEST_F(SceneLoader, AChangeFadesInHoldsAndFadesOutAndBlocksTouchesMeanwhile) {
    open([](Node& root) { addBackButton(addCanvas(root)); });
    // Counts calls across both changes in this test. It is 0 while the first is still covered and
    // 1 after the second, so the callback serves a single change.
    int done = 0;
    loader().onLoadSceneDone = [&] { ++done; };
    SettingZLUIButton::isClickAvaiable = false;
    loader().LoadNextScene("Wings");
    wait(0.1f);
    EXPECT_NEAR(overlayAlpha(), 0.6f, 0.15f);
    EXPECT_FALSE(sees("back"));
    // This makes 0.48 s since the request, with the old scene still open. The next wait allows
    // 0.15 s more, so the switch has to fall between 0.48 and 0.63 s.
    wait(0.38f);
    EXPECT_EQ(scenes::activeName(), "Stage");

    waitUntil([] { return scenes::activeName() == "Wings"; }, "the next scene", 0.15f);
    EXPECT_TRUE(SettingZLUIButton::isClickAvaiable);
    wait(0.4f);
    shot("overlay");
    EXPECT_EQ(overlayAlpha(), 1);
    EXPECT_EQ(done, 0);
    wait(0.5f);
    EXPECT_NEAR(overlayAlpha(), 0.55f, 0.05f);
    wait(0.2f);
    EXPECT_EQ(overlayAlpha(), 0);

    loader().LoadNextScene("Stage");
    waitFor("back", 1.2f);
    wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(SceneLoader, AChangeAskedForDuringTheFadeOutIsStillCovered) {
    open();
    loader().LoadNextScene("Wings");
    // By the timings of the test before last, 1.3 s lies in the fade-out. The new request must
    // bring the overlay back to full before its own switch, which is not due before 0.48 s.
    wait(1.3f);
    loader().LoadNextScene("Stage");
    wait(0.48f);
    EXPECT_GT(overlayAlpha(), 0.99f);
}

TEST_F(SceneLoader, AnUnknownSceneLeavesThePlayerWhereTheyWere) {
    open([](Node& root) { addBackButton(addCanvas(root)); });
    loader().LoadNextScene("Nowhere");
    wait(1.7f);
    EXPECT_EQ(overlayAlpha(), 0);
    EXPECT_EQ(scenes::activeName(), "Stage");
    EXPECT_EQ(Config::loadingGame_NextScene, "Stage");
    EXPECT_TRUE(sees("back"));
    EXPECT_THAT(logger::recent(), testing::Contains("There is no scene \"Nowhere\""));
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
}

TEST_F(SceneLoader, ASceneWhoseContentKeepsFailingToComeIsGivenUpUntilItIsThere) {
    open([](Node& root) {
        ZLUIButton& back = addBackButton(addCanvas(root));
        back.OnPointerClickCallBack_Completed.add(&back, [] { loader().LoadNextScene("Wings"); });
    });
    using content::Arrival;
    const auto wings = std::make_shared<Arrival>(Arrival::Coming);
    // The function shares ownership of the state, so the state lives as long as the function does,
    // and the test can change the answer later through its own pointer.
    content::replaceArrival([wings](std::string_view scene) { return scene == "Wings" ? *wings : Arrival::Here; });
    tap("back");

    // Content on its way is waited for however long it takes, and a failing download only for a while without a
    // break.
    wait(SceneLoad::patience + 2);
    *wings = Arrival::Failing;
    wait(SceneLoad::patience - 1);
    *wings = Arrival::Coming;
    // This short break has to restart the count of failing time. The two failing stretches,
    // patience - 1 and patience - 0.1, together exceed the patience, yet neither reaches it alone,
    // so the overlay must still be up.
    wait(0.5f);
    *wings = Arrival::Failing;
    wait(SceneLoad::patience - 0.1f);
    EXPECT_EQ(overlayAlpha(), 1);
    EXPECT_FALSE(sees("back"));

    // Then the overlay fades away over the scene that is still open, and its button asks again.
    wait(0.8f);
    shot("given up");
    EXPECT_LT(overlayAlpha(), 0.9f);
    wait(0.5f);
    EXPECT_EQ(overlayAlpha(), 0);
    EXPECT_EQ(scenes::activeName(), "Stage");
    EXPECT_EQ(Config::loadingGame_NextScene, "Stage");
    EXPECT_THAT(logger::recent(), testing::Contains("The content of the scene \"Wings\" does not come"));
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    *wings = Arrival::Here;
    tap("back");
    waitForScene("Wings", 1.5f);
}

} // namespace
} // namespace nursery
