#include "scenes/areas.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/world.h"

namespace nursery {

void catalogueHub(Catalogue& catalogue) {
    catalogueBabies(catalogue);
    catalogue.addScene("Home", addCamera);
    catalogue.addScene("Menu", addCamera);
}

} // namespace nursery
