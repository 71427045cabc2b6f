#include "scenes/areas.h"
#include "scenes/kit/baby.h"

namespace nursery {

void catalogueHub(Catalogue& catalogue) {
    catalogueBabies(catalogue);
}

} // namespace nursery
