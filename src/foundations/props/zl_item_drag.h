#pragma once

#include "engine/physics/collider.h"

namespace nursery {

/// A prop that follows the finger, jumps back when let go, and knows whether that was over the baby's open mouth.
/// Its node needs a collider, and a rigid body to notice the mouth.
class ZLItemDrag : public Component {
public:
    Ref<Collider> dragCillider2D;
    /// Where it was in the world when it was pressed.
    Vec2 origin_Pos{0};
    /// From the finger to the prop.
    Vec2 offset{0};
    /// It was let go over the open mouth.
    bool isCheckMouseUp = false;
    /// It is being dragged.
    bool isCheckMouseDown = false;
    /// It overlaps the open mouth.
    bool isCheckCollison = false;

    /// These also work while the node has never been active.
    void SetItemDrag_Enable() { collider().setEnabled(true); }
    void SetItemDrag_Disable() { collider().setEnabled(false); }
    Vec2 GetOriginPos() const { return origin_Pos; }

    virtual void ResetPosition() {}
    /// Shows the prop as it looks while dragged.
    virtual void ShowItemDraging() {}

    void onCreate() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

protected:
    /// The point of the world that the finger holds.
    static Vec2 pointerInWorld();

private:
    Collider& collider();
};

} // namespace nursery
