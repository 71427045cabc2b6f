#pragma once

#include <filesystem>

namespace nursery {

/// A fresh folder that goes with this object: a data folder for several runs in a row, say.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

} // namespace nursery
