/*
 * Turns a score into one bake job, or a recipe file into one job per recipe. Each key is a digest
 * of BAKE_VERSION and the content, so it is known before any sound is made; the make function
 * renders the clip, writes it as Ogg and returns its JSON entry.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "job.h"
#include "sound/layers.h"
#include "sound/programs.h"

namespace nursery::bake {
namespace {

/// Music lies well below the effects, measured over a few bars.
constexpr double kMusicLevel = -27, kMusicWindow = 4, kMusicRoom = 0.5;

Json storeClip(const Samples& sound, const std::string& path, bool loops, const fs::path& folder) {
    const std::string file = fs::path(path).filename().string() + ".ogg";
    writeOgg(sound, folder / file);
    return Json::array(
        {{{"kind", "clip"}, {"path", path}, {"file", file}, {"seconds", secondsOf(sound.size())}, {"loops", loops}}});
}

} // namespace

std::vector<Job> scoreJobs(const fs::path& source) {
    const std::string text = readFile(source);
    const std::string mark = "%%resource ";
    std::string path;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The last such line wins. Spaces and a carriage return at its end are dropped:
        // "%%resource a/b " gives "a/b".
        if (line.starts_with(mark)) path = line.substr(mark.size(), line.find_last_not_of(" \r") + 1 - mark.size());
    }
    if (path.empty()) throw std::runtime_error("a line \"%%resource PATH\" must give the resource path");

    // Copies the text and the path, because it runs after this function has returned.
    const auto make = [=](const fs::path& folder) {
        const auto [sound, seconds] = perform(text, kMusicRoom);
        if (seconds <= 0) throw std::runtime_error("the tune has no notes");
        // The loop gets the written length, closing rests included, and not that of the recording,
        // which rings on.
        return storeClip(levelled(wrapped(mellowed(sound), samplesIn(seconds)), kMusicLevel, kMusicWindow), path, true,
                         folder);
    };
    return {{.key = digest(BAKE_VERSION + text), .make = make}};
}

std::vector<Job> recipeJobs(const fs::path& source) {
    std::vector<Job> jobs;
    for (const Recipe& recipe : parseRecipes(readFile(source))) {
        const bool loops = recipe.settings.options.contains("loop");
        jobs.push_back(
            {.place = fmt::format("line {}", recipe.line),
             .key = digest(BAKE_VERSION + essenceOf(recipe)),
             .make = [=](const fs::path& folder) { return storeClip(render(recipe), recipe.path, loops, folder); }});
    }
    return jobs;
}

} // namespace nursery::bake
