/*
 * Fills the catalogue with what the services need: the built-in games.
 */
#include "scenes/areas.h"
#include "scenes/services/promotion_wall.h"

namespace nursery {

void catalogueServices(Catalogue& catalogue) {
    catalogueBuiltInGames(catalogue);
}

} // namespace nursery
