#pragma once

#include "cooking/juice/order_ticket.h"
#include "engine/scene/node.h"

namespace nursery {

class EatMakeFruitJuiceScene;

/// The scene "Eat_MakeFruitJuice": a fridge, a blender and a glass in the kitchen.
void buildFruitJuice(Node& root);

/// An order ticket, switched off until it is given an order. No scene offers one.
EatMakeFruitJuice_Smoothie_OrderGroup& addOrderTicket(Node& parent, Vec2 position);
/// The same in the juice scene, where a complete order closes the blender for the switch.
EatMakeFruitJuice_Smoothie_OrderGroup& addOrderTicket(EatMakeFruitJuiceScene& scene, Vec2 position);

} // namespace nursery
