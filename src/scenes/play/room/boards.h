#pragma once

#include "play/room/play_in_site_mini_game_base.h"

namespace nursery {

// The board games of the play room, each switched off until the toy `idGame` opens it. They lie on the table, whose
// far edge is at y = 456, and leave the top left to the baby.

Nuvo::PlayInSiteMiniGameBase& addPianoBoard(Node& root, int idGame);
Nuvo::PlayInSiteMiniGameBase& addTrainBoard(Node& root, int idGame);
Nuvo::PlayInSiteMiniGameBase& addRingBoard(Node& root, int idGame);
Nuvo::PlayInSiteMiniGameBase& addNumberBoard(Node& root, int idGame);

} // namespace nursery
