#pragma once

#include <filesystem>

/// Keeps a second copy of the game off the data folder of a copy that is running.
namespace nursery::dataFolder {

/// Holds a folder, making it where needed, for as long as this program runs, however it ends. False when another
/// program holds it. A folder that cannot be held, such as one that cannot be made, is played on unheld.
bool claim(const std::filesystem::path& folder);

} // namespace nursery::dataFolder
