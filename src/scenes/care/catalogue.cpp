/*
 * Registers the care scenes by name, each with the function that fills its root node. The
 * functions are handed over, not called, so nothing is built here. A name may differ from its
 * builder's: "WearSleep" goes to buildPyjamaCorner.
 */
#include "scenes/areas.h"
#include "scenes/care/bath/bath.h"
#include "scenes/care/diaper/changing_mat.h"
#include "scenes/care/pyjama/pyjama_corner.h"
#include "scenes/care/sleep/bedroom.h"
#include "scenes/care/teeth/washstand.h"
#include "scenes/care/wear/dressing_room.h"

namespace nursery {

void catalogueCare(Catalogue& catalogue) {
    catalogue.addScene("Sleep", buildBedroom);
    catalogue.addScene("Shower", buildShower);
    catalogue.addScene("WearShower", buildWearShower);
    catalogue.addScene("Wear", buildDressingRoom);
    catalogue.addScene("Diaper", buildChangingMat);
    catalogue.addScene("BrushTeeth", buildWashstand);
    catalogue.addScene("WearSleep", buildPyjamaCorner);
}

} // namespace nursery
