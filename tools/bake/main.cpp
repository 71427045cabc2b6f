#include <fmt/core.h>
#include <libxml/parser.h>

#include <cstdlib>

#include "bakery.h"
#include "preview.h"

namespace nursery::bake {
namespace {

constexpr const char* kUsage = R"(usage:
  bake ASSETS OUTPUT                 bakes what has changed; the cache is $NURSERY_BAKE_CACHE, or lies beside OUTPUT
  bake --preview SHEET.svg OUT.png   draws the sheet's sprites with their names, sizes and pivots
)";

int bakeFolder(const fs::path& assets, const fs::path& output) {
    const char* shared = std::getenv("NURSERY_BAKE_CACHE");
    const fs::path cache = shared && *shared ? fs::path(shared) : (output / "../bake-cache").lexically_normal();
    const Outcome outcome = bakeAll(assets, output, cache);
    for (const std::string& error : outcome.errors) fmt::print(stderr, "error: {}\n", error);
    if (outcome.made > 0) fmt::print("baked {}\n", outcome.made);
    return outcome.errors.empty() ? 0 : 1;
}

int run(const std::vector<std::string>& args) {
    if (args.size() == 2 && !args[0].starts_with("-")) return bakeFolder(args[0], args[1]);
    if (args.size() == 3 && args[0] == "--preview") {
        try {
            previewSheet(args[1], args[2]);
        } catch (const std::exception& error) {
            throw std::runtime_error(args[1] + ": " + error.what());
        }
        return 0;
    }
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

} // namespace
} // namespace nursery::bake

int main(int argc, char** argv) {
    xmlInitParser();
    try {
        return nursery::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
