#pragma once

#include <optional>

#include "engine/base/math.h"

/// What the graphics driver knows of the surface that the current context draws into. Only here does the engine ask
/// the driver directly, and only where the platform lets it.
namespace nursery::surface {

/// Its size in pixels, as the driver has it; nothing where that cannot be asked.
std::optional<Vec2> size();

/// Asks that it keep its pixels from one swap to the next, so that a frame need draw only what has changed. Says
/// whether it does.
bool keepPixels();

} // namespace nursery::surface
