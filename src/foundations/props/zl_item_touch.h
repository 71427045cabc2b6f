#pragma once

#include "engine/physics/collider.h"
#include "foundations/config/enums.h"

namespace nursery {

/// A prop that tells its owner when it is tapped. Its node needs a collider.
class ZLItemTouch : public Component {
public:
    Action<Config::MOUSE_ITEM_TYPE> ItemTouch_CallBack;
    Ref<Collider> touchCollider2D;
    /// Reports on the press instead of on the release.
    bool isTouchDown = false;

    void InitCallBack(Action<Config::MOUSE_ITEM_TYPE> callback) { ItemTouch_CallBack = std::move(callback); }
    /// These also work while the node has never been active.
    void SetItemTouch_Enable() { collider().setEnabled(true); }
    void SetItemTouch_Disable() { collider().setEnabled(false); }

    void onCreate() override;
    void onPointerDown() override;
    void onPointerTap() override;

private:
    Collider& collider();
};

} // namespace nursery
