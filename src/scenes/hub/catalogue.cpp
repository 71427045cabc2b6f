#include "scenes/areas.h"

namespace nursery {

void catalogueHub([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
