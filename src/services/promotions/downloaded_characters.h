#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/skeleton/rig.h"

namespace nursery::com::zandle::utils::crosspromotion {

/// The characters of the downloaded games, each read once; docs/deployment.md describes their files.
class DownloadedCharacters {
public:
    /// The rig in the folder `anim` below `folder`; null when its files are missing, bad or too much for the scene.
    RigPtr load(const std::filesystem::path& folder, const std::string& anim);

private:
    std::map<std::string, RigPtr> rigs_;
    long pixelsRead_ = 0;
};

} // namespace nursery::com::zandle::utils::crosspromotion
