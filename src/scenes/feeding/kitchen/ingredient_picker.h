#pragma once

#include "hub/picker/ui_item_group.h"

namespace nursery {

/// A picker along the top, which a pulsing tick named "close" closes.
UIItemGroup& addIngredientPicker(Node& canvas, std::string name, Config::ITEM_TYPE type);

} // namespace nursery
