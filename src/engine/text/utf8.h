#pragma once

#include <string>
#include <string_view>

namespace nursery::utf8 {

/// The code points of a text; each malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

} // namespace nursery::utf8
