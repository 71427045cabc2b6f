/*
 * Parses and rewrites text byte by byte. parseExactly does the strict reading: it succeeds only
 * when the number fits its type and takes up the whole text. parseInt and parseFloat reach it
 * through parseNumber, which first trims blanks and a plus sign, while percentDecoded calls it
 * directly in base 16.
 */
#include "engine/base/strings.h"

#include <fmt/core.h>

#include "engine/base/charconv.h"

namespace nursery {
namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isUnreserved(char c) {
    return isUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

template <class Number, class... Base>
std::optional<Number> parseExactly(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = fromChars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // The plus is dropped here, except before a minus: "+-5" would otherwise shrink to "-5" and
    // pass as a number.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parseExactly<Number>(text);
}

} // namespace

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (isUpper(c)) c = char(c - 'A' + 'a');
    return lower;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const auto byte = parseExactly<unsigned char>(text.substr(i + 1, 2), 16);
        // At the end of the text substr returns fewer than two characters, and a single digit
        // still parses: "%4" gives 4. The length test turns that down, as i + 2 and the size are
        // both 2.
        if (!byte || i + 2 >= text.size()) return std::nullopt;
        decoded += char(*byte);
        i += 2;
    }
    return decoded;
}

} // namespace nursery
