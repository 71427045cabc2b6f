#include "scenes/game.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "scenes/areas.h"
#include "scenes/services/service_objects.h"

namespace nursery {

void prepareGame() {
    for (const auto area : {catalogueFoundations, catalogueServices, catalogueHub, catalogueFeeding, catalogueCooking,
                            catalogueCare, cataloguePlay})
        area(Catalogue::current());
}

void startGame() {
    scenes::load("PreLoading");
}

void startGameAt(std::string_view scene) {
    World::current().persistentRoot().buildChild("Services", addServiceObjects);
    scenes::load(scene);
}

} // namespace nursery
