#pragma once

#include "engine/physics/physics.h"
#include "foundations/props/item_check_move.h"

namespace nursery {

/// Lets the finger carry any marked prop of some layers, and puts it back when the finger lifts.
class TouchToMoveItem : public Component {
public:
    LayerMask layerItem = allLayers;
    /// From the finger to the carried prop.
    Vec2 offsetMove{0, 1};
    Ref<ItemCheckMove> currentItem;
    Vec2 posStartItem{0};

    void onUpdate() override;
};

} // namespace nursery
