#pragma once

#include <optional>

#include <utility>

#include "engine/graphics/batch.h"

namespace nursery {

/// How far the shaders push the choice of a picture's copy towards the larger one, in halvings: with it, art at its
/// usual size is read from the full picture alone and stays crisp.
constexpr float copyBias = -0.6f;

/// Which of a picture's copies, 0 for the full size and `smallest` at most, the driver reads for each pixel of a
/// triangle in which a step of a pixel to the right passes over `perX` texels and a step up over `perY`, reckoned as
/// Mesa's software renderer and the rules of OpenGL both reckon it. None where the two ways, or the driver's rounding,
/// could come out otherwise: where a pixel lies within `margin` halvings of the bound between two copies.
std::optional<int> copyRead(Vec2 perX, Vec2 perY, int smallest, float margin);

/// The texels of a texture of `texels` that a step of a pixel to the right, and one upwards, passes over in the
/// triangle `a`, `b`, `c`, drawn at `pixelsPerUnit`; none where the triangle has no area.
std::optional<std::pair<Vec2, Vec2>> texelSteps(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 texels,
                                                Vec2 pixelsPerUnit);

} // namespace nursery
