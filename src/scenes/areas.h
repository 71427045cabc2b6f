#pragma once

#include "engine/scene/catalogue.h"

namespace nursery {

/// Each area enters its own scenes and prefabs in the catalogue.
void catalogueFoundations(Catalogue& catalogue);
void catalogueServices(Catalogue& catalogue);
void catalogueHub(Catalogue& catalogue);
void catalogueFeeding(Catalogue& catalogue);
void catalogueCooking(Catalogue& catalogue);
void catalogueCare(Catalogue& catalogue);
void cataloguePlay(Catalogue& catalogue);

} // namespace nursery
