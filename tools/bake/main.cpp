/*
 * Chooses between baking, previewing and drawing an icon by the arguments, and turns the outcome
 * into an exit code: 0 for success, 1 for errors, 2 for wrong usage. Exceptions travel up to main,
 * which prints them.
 */
#include <fmt/core.h>
#include <libxml/parser.h>

#include <cstdlib>

#include "bakery.h"
#include "icon.h"
#include "preview.h"

namespace nursery::bake {
namespace {

constexpr const char* kUsage = R"(usage:
  bake ASSETS OUTPUT [CACHE]         bakes what has changed; the cache is $NURSERY_BAKE_CACHE, CACHE, or beside OUTPUT
  bake --preview SHEET.svg OUT.png   draws the sheet's sprites with their names, sizes and pivots
  bake --icon SVG SIZE OUT.png       draws the picture into a square of SIZE pixels
)";

int bakeFolder(const fs::path& assets, const fs::path& output, fs::path cache) {
    const char* shared = std::getenv("NURSERY_BAKE_CACHE");
    // A variable that is set and not empty beats the argument. With neither, the output
    // "build/content" gives the cache "build/bake-cache".
    if (shared && *shared) cache = shared;
    if (cache.empty()) cache = (output / "../bake-cache").lexically_normal();
    const Outcome outcome = bakeAll(assets, output, cache);
    for (const std::string& error : outcome.errors) fmt::print(stderr, "error: {}\n", error);
    if (outcome.made > 0) fmt::print("baked {}\n", outcome.made);
    // One bad source is enough for 1, even though the good ones have been baked.
    return outcome.errors.empty() ? 0 : 1;
}

/// Draws a picture from one source file; what goes wrong is told with the file's name.
template <class Draw>
int drawFrom(const std::string& source, Draw draw) {
    try {
        draw();
    } catch (const std::exception& error) {
        throw std::runtime_error(source + ": " + error.what());
    }
    return 0;
}

int run(const std::vector<std::string>& args) {
    if ((args.size() == 2 || args.size() == 3) && !args[0].starts_with("-"))
        return bakeFolder(args[0], args[1], args.size() == 3 ? args[2] : "");
    if (args.size() == 3 && args[0] == "--preview") return drawFrom(args[1], [&] { previewSheet(args[1], args[2]); });
    // The size is converted inside the lambda, so a size that is no number is reported with the
    // picture's name too.
    if (args.size() == 4 && args[0] == "--icon")
        return drawFrom(args[1], [&] { drawIcon(args[1], std::stoi(args[2]), args[3]); });
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

} // namespace
} // namespace nursery::bake

int main(int argc, char** argv) {
    // libxml2 asks for this on the main thread before other threads use it, and a bake runs its
    // jobs on several.
    xmlInitParser();
    try {
        return nursery::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
