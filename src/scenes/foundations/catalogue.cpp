#include "scenes/areas.h"

namespace nursery {

void catalogueFoundations([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
