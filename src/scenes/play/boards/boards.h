#pragma once

#include "engine/scene/node.h"

namespace nursery {

// Each makes a node a board game of the play room, switched off until it is started. They lie on the table, whose
// far edge is at y = 456, and leave the top left to the baby.

void buildPianoBoard(Node& node);
void buildTrainBoard(Node& node);
void buildRingBoard(Node& node);
void buildNumberBoard(Node& node);

} // namespace nursery
