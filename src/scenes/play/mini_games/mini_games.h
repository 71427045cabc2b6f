#pragma once

#include "engine/scene/node.h"

namespace nursery::MiniGame {

/// The scenes "MiniGame1" to "MiniGame4". Each game's own target and limit leave room for a slow child, and its rates
/// let flawless play reach the remote configuration's defaults.
void buildStations(Node& root);
void buildCandy(Node& root);
void buildConveyor(Node& root);
void buildShadows(Node& root);

} // namespace nursery::MiniGame
