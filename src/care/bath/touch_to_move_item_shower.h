#pragma once

#include "engine/physics/physics.h"
#include "foundations/props/item_check_move.h"

namespace nursery {

/// Selects a marked prop while the finger is down, and for that long draws its own first child further in front.
class TouchToMoveItemShower : public Component {
public:
    LayerMask layerItem = allLayers;
    Ref<ItemCheckMove> currentItem;
    Vec2 posStartItem{0};

    void onUpdate() override;

private:
    void setChildOrder(int order);
};

} // namespace nursery
