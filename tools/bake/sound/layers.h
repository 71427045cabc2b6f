#pragma once

#include "sound/recipe.h"
#include "sound/samples.h"

namespace nursery::bake {

/// The finished sound of a recipe: mixed, levelled, and faded or looped. The same recipe always sounds the same.
Samples render(Recipe recipe);

} // namespace nursery::bake
