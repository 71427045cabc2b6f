#include "scenes/areas.h"

namespace nursery {

void catalogueCooking([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
