#include "scenes/areas.h"

namespace nursery {

void catalogueFeeding([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
