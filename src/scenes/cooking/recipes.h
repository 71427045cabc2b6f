/*
 * Declares the builders of the cooking scenes, which take the root node to build under.
 */
#pragma once

#include "engine/scene/node.h"

namespace nursery {

void buildMilkScene(Node& root);
void buildPorridgeScene(Node& root);
void buildCerealScene(Node& root);
void buildPizzaScene(Node& root);
void buildHamburgerScene(Node& root);
void buildToastScene(Node& root);

} // namespace nursery
