#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nursery {

/// The text with its ASCII letters in lower case.
std::string lowerCase(std::string_view text);

/// The number that the whole text spells in decimal, with an optional sign and blanks around it; or nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// Every byte but letters, digits and "-._~" as "%XX", so that the text is safe anywhere in a link.
std::string percentEncoded(std::string_view text);

/// The reverse; nothing when a "%" lacks its two digits.
std::optional<std::string> percentDecoded(std::string_view text);

} // namespace nursery
