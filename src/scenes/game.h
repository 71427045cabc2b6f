#pragma once

#include <string_view>

namespace nursery {

/// Makes the game's scenes, prefabs, sorting layers and languages known to a new run.
void prepareGame();

/// Starts a prepared run as a player does, in the first scene.
void startGame();

/// Starts a prepared run's services and goes straight to a scene.
void startGameAt(std::string_view scene);

} // namespace nursery
