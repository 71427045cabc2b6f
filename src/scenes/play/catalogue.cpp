/*
 * Registers the play area's scenes by name, each with the function that builds it, and has the
 * garden add its attractions as prefabs; the builders are only handed over here, not run.
 */
#include "engine/scene/catalogue.h"
#include "scenes/areas.h"
#include "scenes/play/garden/attractions.h"
#include "scenes/play/garden/garden.h"
#include "scenes/play/mini_games/mini_games.h"
#include "scenes/play/room/play_room.h"

namespace nursery {

void cataloguePlay(Catalogue& catalogue) {
    catalogue.addScene("PlayInSide", buildPlayRoom);
    catalogue.addScene("PlayOutSide", buildGarden);
    garden::catalogueAttractions(catalogue);
    catalogue.addScene("MiniGame1", MiniGame::buildStations);
    catalogue.addScene("MiniGame2", MiniGame::buildCandy);
    catalogue.addScene("MiniGame3", MiniGame::buildConveyor);
    catalogue.addScene("MiniGame4", MiniGame::buildShadows);
}

} // namespace nursery
