#include "engine/storage/content.h"

namespace nursery::content {

namespace fs = std::filesystem;

fs::path locate() {
    std::error_code unknown;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
    const bool inBuildTree = fs::exists(prefix / "CMakeCache.txt", unknown);
    return inBuildTree ? prefix.parent_path() / "content" : prefix / "share/nursery/content";
}

} // namespace nursery::content
