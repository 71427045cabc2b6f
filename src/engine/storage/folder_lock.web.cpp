#include "engine/storage/folder_lock.h"

namespace nursery::dataFolder {

// A page's data folder is the site's own storage, which the browser shares between its tabs; each tab plays on its
// copy read at start-up, and the one written last is kept.
bool claim(const std::filesystem::path&) {
    return true;
}

} // namespace nursery::dataFolder
