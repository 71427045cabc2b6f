/*
 * Dresses the baby once at start: first the skin named after the current baby type, then a
 * ready-made pyjama if one is named, otherwise the painted parts one by one.
 */
#include "care/sleep/sleep_wear.h"

#include "care/wear/baby_wear.h"
#include "care/wear/baby_wear_draw.h"
#include "foundations/config/config.h"
#include "hub/baby/skelo_utils.h"

namespace nursery {

void SleepWear::onStart() {
    MyUtils::SkeloUtils::SetSkin(*baby, nameOf(Config::currBabyType));
    if (!Config::currentSampleWearSleep.empty()) return BabyWearUtils::Wear(*baby, 0, Config::currentSampleWearSleep);
    for (const auto& part : Config::currentDrawWearSleep) {
        // Each part gets a paint component of its own.
        auto& paint = baby->node().add<BabyWearSleepDraw>();
        MyUtils::SkeloUtils::SetAttachment(*baby, part.slot, part.attachmentPath, part.regionName,
                                           Atlas::load(part.atlas));
        paint.WearDraw(*baby, part.slot, part.mask, part.paint);
    }
}

} // namespace nursery
