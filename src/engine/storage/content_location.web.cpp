#include <emscripten.h>

#include <string>

#include "engine/storage/content.h"

namespace nursery::content {
namespace {

// The page's packages: it unpacks the first before the game starts and the others as they come.
EM_JS(int, pageHasScene, (const char* scene),
      { return !Module.contentPackages || Module.contentPackages.sceneArrived(UTF8ToString(scene)) ? 1 : 0; });

EM_JS(int, pageIsFetching, (const char* file),
      { return Module.contentPackages && Module.contentPackages.fileComing(UTF8ToString(file)) ? 1 : 0; });

} // namespace

// The page unpacks the content there.
std::filesystem::path locate() {
    return "/content";
}

bool hasArrived(std::string_view scene) {
    return pageHasScene(std::string(scene).c_str()) != 0;
}

bool isComing(const std::filesystem::path& file) {
    return pageIsFetching(file.c_str()) != 0;
}

} // namespace nursery::content
