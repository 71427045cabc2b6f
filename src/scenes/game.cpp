/*
 * Starts the game in two steps: `prepareGame` sets the sorting layers and registers the builders
 * of seven areas, then one of the start functions loads a scene by name. The preparation must run
 * first, as those names are registered there.
 */
#include "scenes/game.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundations/config/config.h"
#include "hub/picker/zl_lock_item_manager.h"
#include "scenes/areas.h"
#include "scenes/kit/sorting.h"
#include "scenes/services/service_objects.h"

namespace nursery {

void prepareGame() {
    setSortingLayers({std::begin(sorting::all), std::end(sorting::all)});
    for (const auto area : {catalogueFoundations, catalogueServices, catalogueHub, catalogueFeeding, catalogueCooking,
                            catalogueCare, cataloguePlay})
        area(Catalogue::current());
}

void startGame() {
    ZLLockItemManager::instance();
    scenes::load("PreLoading");
}

// Skips "PreLoading", which otherwise adds the service objects, so they are built here under the
// persistent root.
void startGameAt(std::string_view scene) {
    World::current().persistentRoot().buildChild("Services", addServiceObjects);
    ZLLockItemManager::instance();
    Config::loadingGame_NextScene = scene;
    scenes::load(scene);
}

} // namespace nursery
