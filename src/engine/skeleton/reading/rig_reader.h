#pragma once

#include "engine/skeleton/data/rig_data.h"

namespace nursery::rigs {

/// A rig file's name and text.
struct Source {
    std::string file, text;
};

/// Reads a rig from its files, the base first. What has a mistake is left out and listed in the rig's `mistakes`.
Rig readRig(const std::vector<Source>& sources);

} // namespace nursery::rigs
