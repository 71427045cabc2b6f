#pragma once

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundations/config/enums.h"
#include "foundations/loading/loading_text.h"

namespace nursery {

class HandGuide;

/// Changes scene behind a fading overlay, and owns the hand of the once-only hints. It lasts for the run.
class GameSceneManager : public LoadingText {
public:
    /// The one manager, made from the prefab "UI/GameSceneManager" on first use.
    static GameSceneManager& instance();

    /// Run once, half a second after the next load.
    Action<> onLoadSceneDone;
    /// The overlay. It stops the pointer until it begins to fade out.
    Ref<Image> imageLoading;
    Ref<HandGuide> handGuide;

    /// With a name that is no scene, or one whose content keeps failing to come (`SceneLoad::patience`), the overlay
    /// closes again and the current scene stays.
    void LoadNextScene(const std::string& nextSceneName, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadNextScene(Config::GAME_SCENE nextScene, LoadSceneMode mode = LoadSceneMode::Single) {
        LoadNextScene(nameOf(nextScene), mode);
    }

    /// Fade to black and back, with no change of scene.
    void OpenLoading();
    void CloseLoading();
    void HideLoadingImage();

    /// Shows a hand that taps at a place in the world; with `isCheckTut`, only if this step has never been shown.
    /// A hand that is there already stays where it is.
    void TutShow_Touch_HandGuide(Config::TUT_HANDGUIDE step, Node& parent, Vec2 position, bool isCheckTut = true);
    /// Shows a hand that drags over and over, only if this step has never been shown.
    void TutShow_Drag_HandGuide(Config::TUT_HANDGUIDE step, Node& parent, Vec2 posStart, Vec2 posEnd,
                                float timeMove = 1, float timeReload = 1);
    void TutHide_HandGuide();

    void onStart() override;

private:
    void OpenLoadingNextScene(LoadSceneMode mode);
    Routine LoadBehindOverlay(LoadSceneMode mode);
    void SceneLoaded(const std::string& scene, LoadSceneMode mode);
    void CloseLoadingNextScene();

    /// Gives the image's fade.
    Tween fadeIn(Color tint);
    void fadeOut(Color tint, float delay, float endAlpha);
    void showOverlay(Color tint);
    /// Marks the step as shown, and gives a hand at rest.
    HandGuide& beginHint(Config::TUT_HANDGUIDE step, Node& parent, Vec2 position);

    static inline Ref<GameSceneManager> ins;

    Tween closing_;
    Tween handGuide_DragSequence;
};

} // namespace nursery
