#pragma once

#include <nlohmann/json_fwd.hpp>

namespace nursery {

/// A JSON value whose objects keep the order of their file. Sources that read one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

} // namespace nursery
