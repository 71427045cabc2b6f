/*
 * Registers the builders of the feeding scenes under their names; the functions are passed
 * uncalled, so nothing is built here.
 */
#include "scenes/areas.h"
#include "scenes/feeding/eat/eat.h"
#include "scenes/feeding/fruit_cut/fruit_cut.h"
#include "scenes/feeding/hand_washing/hand_washing.h"

namespace nursery {

void catalogueFeeding(Catalogue& catalogue) {
    catalogue.addScene("Eat2", buildEat);
    catalogue.addScene("Eat_HandWashing", buildHandWashing);
    catalogue.addScene("Eat_FruitCut", buildFruitCut);
}

} // namespace nursery
