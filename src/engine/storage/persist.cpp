#include "engine/storage/persist.h"

namespace nursery::persist {

// A desktop's files are on disk once written.
void changed() {}

} // namespace nursery::persist
