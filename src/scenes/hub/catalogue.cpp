#include "scenes/areas.h"
#include "scenes/hub/hub.h"
#include "scenes/hub/title.h"
#include "scenes/kit/baby.h"

namespace nursery {

void catalogueHub(Catalogue& catalogue) {
    catalogueBabies(catalogue);
    catalogue.addScene("Home", buildTitle);
    catalogue.addScene("Menu", buildHub);
}

} // namespace nursery
