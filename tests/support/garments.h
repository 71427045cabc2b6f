#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace nursery {

/// The names of the garment pictures that can be seen on a baby, back to front; of limbs, the right one.
inline std::vector<std::string> garmentsOn(const Skeleton& baby) {
    std::vector<std::string> names;
    for (const char* slot : {"R_sock/shoe", "R_trouser", "clothes/silent", "clothes/trouser", "clothes/skirt",
                             "clothes/gown", "clothes/shirt", "clothes/suit", "clothes/dress", "clothes/overalls",
                             "mask", "hairpin", "R_sleeve", "R_cuff"}) {
        const Attachment* shown = baby.findAttachment(slot);
        const bool isBlank = !shown || shown->sprite.nativeSize().x < 5;
        if (!isBlank && baby.shownColor(slot).a > 0) names.push_back(shown->sprite.name());
    }
    return names;
}

} // namespace nursery
