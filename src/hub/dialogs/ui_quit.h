#pragma once

#include "engine/base/event.h"
#include "foundations/ui/popup_base.h"

namespace nursery {

/// The quit question. Game time stands still until it is answered.
class UIQuit : public PopupBase {
public:
    Action<> onYes, onNo;

    using PopupBase::Show;
    void Show(Action<> yes, Action<> no = {});
    /// The popup stays open, as the caller leaves the scene.
    void OnClickYes();
    void OnClickNo();

    void onCreate() override;
    void onDestroy() override;

private:
    void HideView_Finished();
};

} // namespace nursery
