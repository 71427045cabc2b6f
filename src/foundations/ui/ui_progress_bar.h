#pragma once

#include "engine/ui/image.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// The bar that fills as the steps of an activity are done, and hides when it is full.
class UIProgressBar : public Component {
public:
    /// The bar of the scene created last.
    static inline Ref<UIProgressBar> Ins;

    Ref<ZLUIView> view;
    Ref<Image> imgProgressBar;
    bool isShow = false;
    Action<> onComplete;
    bool isFinished = false;

    /// Shows the empty bar, unless it is shown already. `whenFull` runs when one of the adding forms fills it.
    void Show(Action<> whenFull = {});
    /// Adds to the fill over 0.2 s; dropped while the fill is still moving.
    void Show(float progress, const Action<>& onChange);
    /// Adds to the fill at once.
    void Show(float progress);
    /// Moves the fill to `progress`; ignored once it has been given 1.
    void Show222(float progress, const Action<>& onChange = {});
    void Hide();
    /// Hides the bar only if it is shown.
    void Hide222();

    void onCreate() override { Ins = this; }

private:
    void Complete();
};

} // namespace nursery
