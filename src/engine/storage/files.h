#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Nothing here throws, and any thread may call it.
namespace nursery::files {

/// The bytes of a regular file; nothing when it is absent, unreadable or larger than any file of the game.
std::optional<std::string> read(const std::filesystem::path& file);

/// Replaces a file, making its folders: it appears whole or not at all, however many threads and programs write it at
/// once. False when it could not be written.
[[nodiscard]] bool write(const std::filesystem::path& file, std::string_view bytes);

/// Whether there is a file or a folder at the path.
bool exists(const std::filesystem::path& path);

/// Deletes a file, or a folder with all in it. True when nothing is left there.
bool removeTree(const std::filesystem::path& path);

/// Puts a finished folder in the place of another, which need not exist. On failure that one stays as it was.
[[nodiscard]] bool replaceFolder(const std::filesystem::path& target, const std::filesystem::path& replacement);

/// A name beside a file or folder for a draft of it, which no other draft of this or another running program is given.
std::filesystem::path draftFor(const std::filesystem::path& file);

/// Deletes the drafts that writes in a folder have left behind, as a program that was killed while writing does. A
/// write under way at the same time fails and leaves its file as it was.
void removeDrafts(const std::filesystem::path& folder);

/// Whether a text is one ordinary step of a path: not empty, no "." or "..", no separator or control character.
bool isPlainName(std::string_view name);

} // namespace nursery::files
