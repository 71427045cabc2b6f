#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/storage/json_fwd.h"

namespace nursery {

/// Something on screen that a finger can press or drag to.
struct Target {
    enum class Kind { Ui, Collider };

    std::string name;
    Kind kind;
    /// The part that is on screen, in pixels from the top left.
    Rect rect;
    /// The name of the picture that it shows, if it shows one.
    std::string picture = {};
};

/// The interactable controls, then the enabled colliders, of the running game.
std::vector<Target> onScreenTargets();

/// What a test reads of the running game: its scene, frame, nodes, targets, the sounds started since the last call,
/// and the content found missing.
Json gameState();

} // namespace nursery
