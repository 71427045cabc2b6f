/*
 * Holds the data folder in the run's own state: `open` sets it, and `path` falls back to a
 * temporary folder when none is set. Settings are loaded only for a folder that was named.
 */
#include "engine/storage/data_folder.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace nursery::dataFolder {
namespace {

namespace fs = std::filesystem;

/// The run's folder.
struct Folder {
    fs::path path;
    // Set only when this run made the folder itself, so the destructor never deletes one that was
    // passed to `open`.
    fs::path temporary;

    void useTemporary() {
        std::error_code error;
        const fs::path parent = fs::temp_directory_path(error);
        std::string pattern = ((error ? "/tmp" : parent) / "nursery-XXXXXX").string();
        // `mkdtemp` writes the final name over the X's in `pattern`. A second call keeps the
        // folder already made.
        if (temporary.empty() && ::mkdtemp(pattern.data())) temporary = pattern;
        // Nothing can be made below a device, so every write fails cleanly.
        path = temporary.empty() ? "/dev/null/nursery" : temporary;
    }

    ~Folder() {
        if (!temporary.empty()) files::removeTree(temporary);
    }
};

} // namespace

fs::path defaultLocation() {
    char* const found = SDL_GetPrefPath("", "nursery");
    fs::path location = found ? found : "";
    SDL_free(found);
    return location;
}

void open(const fs::path& folder) {
    auto& state = perRun<Folder>();
    if (folder.empty()) {
        state.useTemporary();
        return;
    }
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    state.path = folder;
    files::removeDrafts(folder);
    settings::load(folder / "settings.txt");
}

const fs::path& path() {
    auto& state = perRun<Folder>();
    if (state.path.empty()) state.useTemporary();
    return state.path;
}

} // namespace nursery::dataFolder
