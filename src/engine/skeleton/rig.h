#pragma once

#include <memory>
#include <string_view>

namespace nursery {

class Atlas;
struct Rig;
/// The bones, slots, skins and clips that skeletons share; docs/rigs.md describes the files.
using RigPtr = std::shared_ptr<const Rig>;

/// The rig of a resource path, read once; null for an unknown path. Its mistakes are recorded as faults.
RigPtr findRig(std::string_view path);

/// The same, but a missing one is recorded as a fault.
RigPtr loadRig(std::string_view path);

/// A rig from outside the content, whose pictures are the regions of `atlas` and nothing else. A bad text gives
/// null and a fault that names `file`.
RigPtr parseRig(std::string_view file, std::string_view text, std::shared_ptr<const Atlas> atlas);

} // namespace nursery
