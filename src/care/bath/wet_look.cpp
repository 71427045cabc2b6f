/*
 * Switches a baby's skeleton between its wet and dry looks; both functions write the same
 * properties either way, so a later call fully replaces an earlier one.
 */
#include "care/bath/wet_look.h"

namespace nursery::wetLook {

void setHair(Skeleton& baby, bool wet) {
    baby.setAttachment("hair", wet ? "wet" : "default");
    baby.slot("hair").color = wet ? Color{0.7f, 0.7f, 0.7f, 1} : Color::white();
    for (const char* bunch : {"GIRL/R_hairside", "GIRL/L_hairside"}) baby.slot(bunch).color.a = wet ? 0 : 1;
}

void setBody(Skeleton& baby, bool wet) {
    baby.setAttachment(waterSlot, wet ? "item/bathe_water" : "item/bathe_water_no");
}

} // namespace nursery::wetLook
