#pragma once

#include "feeding/finish/kitchen_scene.h"
#include "foundations/props/zl_item_touch.h"
#include "scenes/kit/world.h"

namespace nursery {

/// Builds the kitchen around a controller: camera, room, the parent of its hints, and a canvas with its back and
/// finish buttons, which it gives. The worktop runs from y = 396 at the wall to y = 715 of the design area.
Node& addKitchen(Node& root, KitchenScene& scene);

/// An unseen tap prop over a part of a picture. It answers the press, as small fingers slide off before they lift.
template <class Prop = ZLItemTouch>
Prop& addTapProp(Node& parent, std::string name, Vec2 position, Vec2 size) {
    Prop& prop = addZone(parent, std::move(name), position, size).node().template add<Prop>();
    prop.isTouchDown = true;
    return prop;
}

} // namespace nursery
