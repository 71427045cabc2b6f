#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// How the scenes that lead to the feeding scene end: a finish button that pulses and presses itself after a while,
/// and a way out that is taken only once.
class FinishFlow : public Component {
public:
    struct Setup {
        Ref<ZLUIButton> finishedBtn, backBtn;
        /// Hidden on leaving.
        std::vector<Ref<ZLUIView>> listViews;
        /// The flag of `Config` that tells the feeding scene what to serve, where there is one.
        bool* finishedFlag = nullptr;
        float autoFinishSeconds = 5;
    };

    /// Listens to the finish button; the back button is its owner's to wire.
    explicit FinishFlow(Setup setup);

    /// Shows the finish button. Once it has appeared `whenShown` runs, and then `SetFinishedBtn_Animation`.
    void ShowFinishedBtn(Action<> whenShown = {});
    /// Starts the pulse and the automatic finish.
    void SetFinishedBtn_Animation();

    /// Sets the flag and returns to the feeding scene.
    void TouchFinished();
    /// Clears the flag and returns to the feeding scene.
    void TouchBack();
    /// Takes the visit's one way out and calls off the automatic finish; false if it has been taken already.
    bool BeginLeaving();
    bool isLeaving() const { return isLeaving_; }

private:
    Routine Auto_TouchFinished();
    Routine HideViewFinshed();
    void returnToFeeding(bool isFinished);

    Setup setup_;
    bool isLeaving_ = false;
    Tween pulse_;
};

} // namespace nursery
