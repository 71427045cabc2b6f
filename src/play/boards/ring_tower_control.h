#pragma once

#include <optional>
#include <vector>

#include "play/boards/drag_board.h"

namespace nursery::Nuvo {

/// A ring, whose id is its place in the stack.
struct DataItemRing {
    int id = 0;
    Sprite icon;
};

/// A ring that lies on the table.
class RingItem : public Component {
public:
    int id = 0;
    Ref<Collider> box;
    Ref<SpriteRenderer> render;
    std::optional<Vec2> posStart;

    void Init(int id, Sprite icon);
    void StartDrag() { box->setEnabled(false); }
    void EndDrag() { box->setEnabled(true); }
};

/// The ring tower: the rings go on from the largest to the smallest. Its animator shows those that are on.
class RingTowerControl : public DragBoard<RingItem> {
public:
    RingTowerControl() : DragBoard({0, 1}) {}

    int maxRing = 5;
    /// How many are on, and so the id of the next.
    int currentRing = 0;
    std::vector<DataItemRing> dataRings;
    std::vector<Ref<RingItem>> ringDrag;

    void StartGame() override;
    void SpawnRing();
    void SetRing() { anim->setInteger("ring", ++currentRing); }
    /// The animator's event for a ring that has landed.
    void GoodJob();

private:
    bool pickUp(RingItem& ring) override;
    void drop(RingItem& ring, const Collider* under, Vec2 at) override;
};

} // namespace nursery::Nuvo
