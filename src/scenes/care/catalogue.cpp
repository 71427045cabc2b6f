#include "scenes/areas.h"
#include "scenes/care/bath/bath.h"

namespace nursery {

void catalogueCare(Catalogue& catalogue) {
    catalogue.addScene("Shower", buildShower);
    catalogue.addScene("WearShower", buildWearShower);
}

} // namespace nursery
