#include <emscripten.h>

#include <string>

#include "engine/storage/content.h"

namespace nursery::content {
namespace {

// The page's packages: it unpacks the first before the game starts and the others as they come.
EM_JS(int, pageArrival, (const char* scene), {
    if (!Module.contentPackages) return 0;
    return [ "here", "coming", "failing" ].indexOf(Module.contentPackages.sceneArrival(UTF8ToString(scene)));
});

EM_JS(int, pageIsFetching, (const char* file),
      { return Module.contentPackages && Module.contentPackages.fileComing(UTF8ToString(file)) ? 1 : 0; });

} // namespace

// The page unpacks the content there.
std::filesystem::path locate() {
    return "/content";
}

Arrival platformArrival(std::string_view scene) {
    // In the order of `Arrival`.
    return Arrival(pageArrival(std::string(scene).c_str()));
}

bool isComing(const std::filesystem::path& file) {
    return pageIsFetching(file.c_str()) != 0;
}

} // namespace nursery::content
