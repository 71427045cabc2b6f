#pragma once

#include "cooking/porridge/ingredient_group.h"

namespace nursery {

/// The self-contained pickers of the porridge's ingredients, at the right edge and switched off until they are shown.
EatMakeChao_FlourGroup& addFlourGroup(Node& canvas);
EatMakeChao_FruitGroup& addFruitGroup(Node& canvas);

} // namespace nursery
