#pragma once

#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// A popup around a view. Its own node stays active when it hides.
class PopupBase : public Component {
public:
    Ref<ZLUIView> view;

    virtual void Show();
    virtual void Hide();
};

} // namespace nursery
