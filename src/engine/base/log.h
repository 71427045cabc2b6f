#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The logger. Any thread may use it.
namespace nursery::logger {

/// Switched off, the logger drops debug lines and keeps errors without printing them. NURSERY_LOG holds it on.
void setEnabled(bool on);
bool isEnabled();

/// Keeps a line in `recent`, and also prints it when `toConsole` or NURSERY_LOG is set.
void write(std::string line, bool toConsole);

/// The last few hundred lines, oldest first.
std::vector<std::string> recent();

/// Forgets the lines and switches the logger on, as at the start of a run.
void reset();

template <class... Args>
void debug(fmt::format_string<const Args&...> format, const Args&... args) {
    if (isEnabled()) write(fmt::vformat(format, fmt::make_format_args(args...)), false);
}

template <class... Args>
void error(fmt::format_string<const Args&...> format, const Args&... args) {
    write(fmt::vformat(format, fmt::make_format_args(args...)), isEnabled());
}

} // namespace nursery::logger
