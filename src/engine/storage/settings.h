#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store that lasts between runs. Keys and texts may hold any bytes. Main thread only.
namespace nursery::settings {

/// Each gives `fallback` when the key is absent or holds another kind of value.
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool has(std::string_view key);

/// Writes the file if anything has changed; the end of the run does too. False when it could not be written.
bool save();

/// The save for use during play: however often a frame asks, the file is written once, after it and on another thread.
void saveSoon();

/// The frame's phase, which begins the writing that `saveSoon` has asked for. A change that nobody has saved is
/// written a second later: a child's tablet is more often switched off than the game is quit.
void advance();

/// Takes the values from a file, and saves to it from now on; until then they are kept in memory only. An unreadable
/// file is set aside under the ending ".unreadable".
void load(const std::filesystem::path& file);

} // namespace nursery::settings
