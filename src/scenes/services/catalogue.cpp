#include "scenes/areas.h"

namespace nursery {

void catalogueServices([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
