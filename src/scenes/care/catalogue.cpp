#include "scenes/areas.h"

namespace nursery {

void catalogueCare([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
