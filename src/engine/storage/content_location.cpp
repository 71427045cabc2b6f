#include "engine/storage/content.h"

namespace nursery::content {

namespace fs = std::filesystem;

fs::path locate() {
    std::error_code unknown;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
    // A build folder holds the content that it baked; an installed game has it below its prefix.
    const bool inBuildTree = fs::exists(prefix / "CMakeCache.txt", unknown);
    return inBuildTree ? prefix / "content" : prefix / "share/nursery/content";
}

Arrival platformArrival(std::string_view /*scene*/) {
    return Arrival::Here;
}

bool isComing(const std::filesystem::path& /*file*/) {
    return false;
}

} // namespace nursery::content
