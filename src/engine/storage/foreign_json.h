#pragma once

#include <string>
#include <string_view>

#include "engine/storage/json_fwd.h"

namespace nursery {

/// Parses JSON that came from outside the game. Text that is malformed, or absurdly large or deep, gives null.
Json parseForeignJson(std::string_view text);

/// The value on one line; bytes that are not UTF-8 are replaced.
std::string toJsonLine(const Json& value);

} // namespace nursery
