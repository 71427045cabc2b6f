#include "scenes/areas.h"

namespace nursery {

void cataloguePlay([[maybe_unused]] Catalogue& catalogue) {}

} // namespace nursery
