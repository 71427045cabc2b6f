#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace nursery {

/// One language of the language popup.
struct DataLanguage {
    std::string code;
    Sprite flag;
};

} // namespace nursery
