/*
 * Enters the cooking scenes in the catalogue, each as a name paired with the function that builds
 * it. The names are plain strings, so their uneven spelling and underscores matter.
 */
#include "scenes/areas.h"
#include "scenes/cooking/juice/juice.h"
#include "scenes/cooking/recipes.h"

namespace nursery {

void catalogueCooking(Catalogue& catalogue) {
    catalogue.addScene("EatMakeMilk", buildMilkScene);
    catalogue.addScene("EatMakeChao", buildPorridgeScene);
    catalogue.addScene("Eat_MakeFruitJuice", buildFruitJuice);
    catalogue.addScene("Eat_MakeCereal", buildCerealScene);
    catalogue.addScene("Eat_MakePizza", buildPizzaScene);
    catalogue.addScene("Eat_MakeHamberger", buildHamburgerScene);
    catalogue.addScene("Eat_MakeBread", buildToastScene);
}

} // namespace nursery
