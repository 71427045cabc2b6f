/*
 * Registers the loading scenes and two prefabs under the names by which they are asked for;
 * "PreLoading" must match the name that `startGame` loads.
 */
#include "foundations/hint/hand_guide.h"
#include "scenes/areas.h"
#include "scenes/foundations/loading.h"
#include "scenes/kit/hints.h"

namespace nursery {

void catalogueFoundations(Catalogue& catalogue) {
    catalogue.addScene("PreLoading", buildPreLoading);
    catalogue.addScene("Loading", buildLoading);
    catalogue.addPrefab("UI/GameSceneManager", buildGameSceneManager);
    catalogue.addPrefab("HandGuide/HandGuide", [](Node& node) { node.add<HandGuide>().handAnimation = addHand(node); });
}

} // namespace nursery
