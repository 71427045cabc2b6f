/*
 * Registers a prefab for each baby type, under "Character/" and the type's name, and the builders
 * of the scenes "Home" and "Menu".
 */
#include "scenes/areas.h"
#include "scenes/hub/hub.h"
#include "scenes/hub/hub_baby.h"
#include "scenes/hub/title.h"

namespace nursery {

void catalogueHub(Catalogue& catalogue) {
    for (const auto type : allOf<Config::BABY_TYPE>())
        catalogue.addPrefab("Character/" + nameOf(type), [type](Node& node) { makeHubBaby(node, {.type = type}); });
    catalogue.addScene("Home", buildTitle);
    catalogue.addScene("Menu", buildHub);
}

} // namespace nursery
