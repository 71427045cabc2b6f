#include "scenes/game.h"

#include "engine/scene/scenes.h"
#include "scenes/areas.h"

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
    scenes::load(scene);
}

} // namespace nursery
