#pragma once

#include "files.h"

namespace nursery::bake {

/// Draws a whole SVG picture, fitted into a square of `size` pixels, as a PNG: the application's icon at one size.
void drawIcon(const fs::path& svg, int size, const fs::path& png);

} // namespace nursery::bake
