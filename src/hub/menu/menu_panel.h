#pragma once

#include "engine/scene/component.h"

namespace nursery {

class ZLUIButton;
class ZLUIView;

/// What the hub's two popups share: a panel whose close button comes late, and a lock against taps while it moves.
class MenuPanel : public Component {
public:
    Ref<Node> lockGroup;
    /// Its node also carries a view.
    Ref<ZLUIButton> closeBtn;
    Ref<ZLUIView> popup;

    void TouchClose();

    void onStart() override;

protected:
    void ShowPanel();
    virtual void ShowPopup_Finished();
    virtual void HidePopup_Finished();
    /// While another panel lies over this one, its close button would show beside that one's: takes it away, and
    /// brings it back once `cover` has hidden.
    void CoverWith(MenuPanel& cover);

private:
    Routine ShowCloseButton();

    RoutineHandle closeButtonDue_;
};

} // namespace nursery
