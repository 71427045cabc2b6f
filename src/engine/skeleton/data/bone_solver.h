#pragma once

#include "engine/skeleton/data/rig_data.h"

namespace nursery::rigs {

/// Works out where a pose puts each bone in the rig's space, with limbs reaching and pinned bones held at their points.
void solveBones(const Rig& rig, const Skin& skin, const std::vector<float>& pose, const std::map<int, Vec2>& pins,
                std::vector<Affine>& bones);

} // namespace nursery::rigs
