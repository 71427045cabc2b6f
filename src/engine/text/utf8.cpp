/*
 * Converts between UTF-8 and code points, one letter at a time.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace nursery::utf8 {

std::u32string decode(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const std::size_t ones = std::countl_one(lead), length = ones == 0 ? 1 : ones;
        bool valid = ones != 1 && length <= 4 && length <= text.size();
        // The leading ones of the lead byte give the length, and the mask drops them: C3 A9 has
        // two, leaving 3, and 3 << 6 | 0x29 is E9.
        char32_t point = lead & (0x7f >> ones);
        for (std::size_t i = 1; valid && i < length; ++i) {
            valid = (text[i] & 0xc0) == 0x80;
            point = point << 6 | (text[i] & 0x3f);
        }
        points += valid ? point : U'\ufffd';
        // Skipping one byte only lets a sound letter after a malformed one survive.
        text.remove_prefix(valid ? length : 1);
    }
    return points;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: 0xff80 >> 1 is 0x7fc0, leaving the marker C0.
        bytes += char((trailing == 0 ? 0 : 0xff80 >> trailing) | point >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += char(0x80 | (point >> 6 * i & 0x3f));
    }
    return bytes;
}

} // namespace nursery::utf8
