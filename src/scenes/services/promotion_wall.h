#pragma once

#include "engine/scene/catalogue.h"

namespace nursery {

/// Adds the wall of promoted games to a screen canvas, before the popups that are to cover it. It stands at the right
/// edge, 345 design pixels wide, from 245 above the middle of the screen to 225 below it.
/// `askParent` puts the parental gate up and calls what it is given on a correct answer.
Node& addPromotionWall(Node& canvas, Action<Action<>> askParent);

/// Enters the characters of the built-in games.
void catalogueBuiltInGames(Catalogue& catalogue);

} // namespace nursery
