#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files.h"

namespace nursery::bake {

/// A rectangle in design pixels, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// What a top-level group says about its sprite.
struct SpriteSource {
    std::string id;
    std::optional<Box> box;
    double scale = 1.5;
    bool ownPage = false;
};

/// An SVG sheet made self-contained: the shared style and its includes are in it, and every sprite lies at the origin.
struct Sheet {
    std::string rootAttributes; ///< All but the size and the view box.
    std::string body;
    std::vector<SpriteSource> sprites;
};

/// Reads and checks a sheet; throws the reason when it is bad.
Sheet loadSheet(const fs::path& file, const fs::path& assets);

} // namespace nursery::bake
