/*
 * Makes a folder name by writing the local time as text and encoding that in Base64. The device's
 * locale is tried first, and the classic one takes over when the resulting name fails isValid.
 */
#include "care/pyjama/design_name.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace nursery::designName {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::locale deviceLocale() {
    try {
        // Throws when the environment asks for a locale that the system does not have.
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

} // namespace

std::string now() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    const auto nameIn = [&](const std::locale& locale) {
        std::ostringstream text;
        text.imbue(locale);
        text << std::put_time(&local, "%x %X");
        return of(text.str());
    };
    const std::string name = nameIn(deviceLocale());
    return isValid(name) ? name : nameIn(std::locale::classic());
}

std::string of(std::string_view text) {
    std::string name;
    for (std::size_t at = 0; at < text.size(); at += 3) {
        const std::string_view group = text.substr(at, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? (unsigned char)group[i] : 0);
        // Three bytes make four letters of six bits each. A lone "M" fills only two of them, so it
        // becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i) name += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return name;
}

bool isValid(std::string_view name) {
    if (name.empty() || name.size() % 4 != 0) return false;
    // A leading "/" would replace the path that the name is appended to, and a final or double one
    // would leave an empty folder name.
    if (name.starts_with('/') || name.ends_with('/') || name.find("//") != name.npos) return false;
    const std::size_t end = name.find_first_not_of(alphabet);
    return end == name.npos || name.substr(end) == "=" || name.substr(end) == "==";
}

} // namespace nursery::designName
