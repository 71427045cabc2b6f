#pragma once

// `std::from_chars` for numbers of every kind, also with a standard library that reads only whole numbers so. Its
// stand-in reads what `std::from_chars` reads in its general format, through the C library in the "C" locale.

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace nursery {

template <class Number, class... Base>
std::from_chars_result fromChars(const char* first, const char* last, Number& value, Base... base) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value, base...);
#else
    if constexpr (!std::is_floating_point_v<Number>) {
        return std::from_chars(first, last, value, base...);
    } else {
        const std::string text(first, last);
        const bool plain = !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) && text[0] != '+' &&
                           text.find_first_of("xX") == std::string::npos;
        char* end = nullptr;
        const double read = plain ? std::strtod(text.c_str(), &end) : 0;
        if (!plain || end == text.c_str()) return {first, std::errc::invalid_argument};
        value = Number(read);
        return {first + (end - text.c_str()), std::errc()};
    }
#endif
}

} // namespace nursery
