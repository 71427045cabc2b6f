#pragma once

#include <filesystem>

/// The folder that keeps the settings and the player's files from one run to the next.
namespace nursery::dataFolder {

/// Where the system keeps such folders for this user; empty when it has no such place.
std::filesystem::path defaultLocation();

/// Makes this the folder of the current run, which must have begun, and loads its settings. They are saved when the
/// run ends, so there is nothing to close. Where the folder cannot be made or written, the game plays on without.
/// Drafts that an earlier run left in it are deleted.
/// An empty path stands for a fresh temporary folder that goes with the run.
void open(const std::filesystem::path& folder);

/// The run's folder. A run that has opened none gets a temporary one here.
const std::filesystem::path& path();

} // namespace nursery::dataFolder
