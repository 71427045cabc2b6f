#include "scenes/areas.h"
#include "scenes/cooking/juice/juice.h"

namespace nursery {

void catalogueCooking(Catalogue& catalogue) {
    catalogue.addScene("Eat_MakeFruitJuice", buildFruitJuice);
}

} // namespace nursery
