#pragma once

#include "feeding/finish/finish_flow.h"
#include "foundations/sound/audio_type.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery {

/// The base of the scenes that prepare something for the feeding scene to serve: fruit cutting and all cooking.
class KitchenScene : public HomeSceneBase {
public:
    Ref<ZLUIButton> finishedBtn;
    /// The parent of the hint hand.
    Ref<Node> tutTranformParent;

    /// `finishedFlag` is the flag of `Config` that hands the dish over.
    KitchenScene(Config::GAME_SCENE scene, bool& finishedFlag) : scene_(scene), finishedFlag_(finishedFlag) {}

    /// Logs the scene, runs the base's start-up and listens to the finish button.
    void onStart() override;
    /// Hides the views and the finish button.
    void ResetViews() override;
    /// Returns to the feeding scene without the dish.
    void TouchBack() override { finishFlow().TouchBack(); }
    /// Returns to the feeding scene with the dish.
    void TouchFinished() { finishFlow().TouchFinished(); }
    /// Plays the closing tune and shows the finish button.
    virtual void SetFinished();

    /// A sound of the table "Eat".
    static void playSound(AudioType sound, bool loop = false);
    static void playClick();

    /// The once-only hints, at the places of markers.
    void showTouchHint(Config::TUT_HANDGUIDE hint, const Node& marker);
    void showDragHint(Config::TUT_HANDGUIDE hint, const Node& from, const Node& to);
    static void hideHint();

protected:
    /// There from the start handler on.
    FinishFlow& finishFlow() const { return *finishFlow_; }

private:
    Config::GAME_SCENE scene_;
    bool& finishedFlag_;
    Ref<FinishFlow> finishFlow_;
};

} // namespace nursery
