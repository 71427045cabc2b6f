#pragma once

#include "play/garden/config_out_site_fragments.h"

namespace nursery {
class Catalogue;
}

namespace nursery::garden {

enum AttractionId { seeSaw = 1, slide, boat, swing, car, roundabout, climbingBars, ballHouse };

/// The node layer of what free play can touch.
inline constexpr int itemLayer = 8;

/// The pieces of every attraction, as the tray shows them.
ConfigOutSiteFragments attractionRecords();

void catalogueAttractions(Catalogue& catalogue);

} // namespace nursery::garden
