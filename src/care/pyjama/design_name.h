#pragma once

#include <string>
#include <string_view>

/// A saved pyjama is named by the time when it was made, in Base64. The name is also its folder.
namespace nursery::designName {

/// For the local date and time, written in the device's way.
std::string now();

/// The Base64 of a text.
std::string of(std::string_view text);

/// Whether it is Base64 that names a folder of its own: "/" may stand only between other letters.
bool isValid(std::string_view name);

} // namespace nursery::designName
