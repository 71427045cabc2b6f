#include "engine/storage/content.h"

namespace nursery::content {

// The page unpacks the content there before the game starts.
std::filesystem::path locate() {
    return "/content";
}

} // namespace nursery::content
