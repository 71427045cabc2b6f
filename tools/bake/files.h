#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nursery::bake {

namespace fs = std::filesystem;

/// The whole file; throws when it cannot be read.
std::string readFile(const fs::path& file);

/// Writes the file so that it appears whole or not at all; throws on failure.
void writeFile(const fs::path& file, std::string_view bytes);

/// A digest of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);

/// A new folder that is removed with all it holds when this object ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// Keeps other bakes out of a folder for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

} // namespace nursery::bake
