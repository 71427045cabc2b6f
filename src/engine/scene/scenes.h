#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace nursery {

/// A single scene replaces the open ones; an additive one joins them.
enum class LoadSceneMode { Single, Additive };

/// A scene on its way: built at the beginning of the next frame, and opened at the beginning of a later one.
struct SceneLoad {
    /// Where the progress rests while activation is held.
    static constexpr float ready = 0.9f;
    /// Seconds of real time for which a load waits while the download of its content keeps failing.
    static constexpr double patience = 5;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// The load is done and the open scenes stay: at once where there is no such scene, and after `patience` where
    /// its content does not come.
    bool failed = false;
    /// It failed for want of content, which is still being fetched: a later load of the scene may open it.
    bool contentFailed = false;
};

namespace scenes {

/// Begins to load a scene of the catalogue. Loads finish in the order in which they were begun.
std::shared_ptr<SceneLoad> load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

/// The name of the last single scene; empty before the first.
const std::string& activeName();

/// Its root, for objects that belong to no other node; before the first scene, the persistent root.
Node& activeRoot();

/// Raised with a scene's name after its create and enable handlers, before its start handlers.
Event<const std::string&, LoadSceneMode>& loaded();

/// Takes the oldest load one step on.
void advanceLoads();

} // namespace scenes
} // namespace nursery
