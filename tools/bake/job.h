#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "files.h"

namespace nursery::bake {

using Json = nlohmann::ordered_json;

/// One piece of baking, whose result can be kept and used again.
struct Job {
    /// Where in its source it is written, such as "line 12"; empty for a whole file.
    std::string place;

    /// The digest of everything that the result depends on.
    std::string key;

    /// Writes files into an empty folder and returns the array of their index entries. Each entry has a "kind", a
    /// resource "path" and, unless it holds its value itself, the name of a "file". Throws the reason for a failure.
    std::function<Json(const fs::path& folder)> make;
};

/// Each reads one source and says what is to be made of it; throws the reason when the source is bad.
std::vector<Job> sheetJobs(const fs::path& source, const fs::path& assets);
std::vector<Job> rigJobs(const fs::path& source);
std::vector<Job> recordJobs(const fs::path& source);
std::vector<Job> scoreJobs(const fs::path& source);
std::vector<Job> recipeJobs(const fs::path& source);

} // namespace nursery::bake
