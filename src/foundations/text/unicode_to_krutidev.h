#pragma once

#include <string>
#include <string_view>

/// Converts Devanagari into the 8-bit glyph encoding of legacy Hindi fonts. All texts are UTF-8.
namespace nursery::UnicodeToKrutidev {

std::string UnicodeToKrutiDev(std::string_view text);

/// Where `find` does not occur, it logs both texts and gives `source` back.
std::string ReplaceFirstOccurrence(std::string source, std::string_view find, std::string_view replace);

} // namespace nursery::UnicodeToKrutidev
