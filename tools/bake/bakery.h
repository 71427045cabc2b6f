#pragma once

#include <string>
#include <vector>

#include "files.h"

namespace nursery::bake {

/// What a bake did.
struct Outcome {
    int made = 0;                    ///< Jobs whose result was not in the cache.
    std::vector<std::string> errors; ///< Each names a file and the reason.
};

/// Makes `output` hold the content of the good sources below `assets`, and nothing stale. Any number of bakes may
/// share one cache at the same time.
Outcome bakeAll(const fs::path& assets, const fs::path& output, const fs::path& cache);

} // namespace nursery::bake
