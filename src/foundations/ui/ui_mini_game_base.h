#pragma once

#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// A dialog with a close button, which deactivates itself when its view has hidden.
class UIMiniGameBase : public Component {
public:
    Ref<ZLUIView> view;
    Ref<ZLUIButton> btnClose;

    void onStart() override;
    virtual void Show();
    virtual void Hide();
    virtual void HideView_Finished();
    virtual void OnClickClose();
};

} // namespace nursery
