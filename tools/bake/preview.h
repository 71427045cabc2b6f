#pragma once

#include "files.h"

namespace nursery::bake {

/// Draws a contact sheet: each sprite with its bounds, its pivot, its name and its size in design pixels.
void previewSheet(const fs::path& source, const fs::path& png);

} // namespace nursery::bake
