/*
 * Turns a program's arguments into settings through handlers stored by name. `parse` runs each
 * handler as it reaches it, so those before a bad argument have already taken effect, and the last
 * of a repeated option wins.
 */
#include "engine/loop/options.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/strings.h"

namespace nursery {

Vec2 parseSize(std::string_view text) {
    constexpr int shortest = 64, longest = 8192;
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        // A side that gives no number becomes 0, which is below the shortest, so "800x" ends in
        // the same exception as "800x20".
        const int width = parseInt(text.substr(0, cross)).value_or(0);
        const int height = parseInt(text.substr(cross + 1)).value_or(0);
        if (std::min(width, height) >= shortest && std::max(width, height) <= longest) return {width, height};
    }
    throw std::invalid_argument(
        fmt::format("a size is WxH with sides from {} to {}, not \"{}\"", shortest, longest, text));
}

// The handlers keep a reference to `options`, which must outlive the calls to `parse`.
CommandLine::CommandLine(EngineOptions& options) {
    option("--size", [&](const std::string& text) { options.size = parseSize(text); });
    option("--data-dir", [&](const std::string& text) { options.dataFolder = text; });
    option("--deployment", [&](const std::string& text) { options.deployment = text; });
}

void CommandLine::parse(std::span<const char* const> arguments) const {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name = *argument;
        if (flags_.contains(name)) {
            *flags_.at(name) = true;
            continue;
        }
        if (!options_.contains(name)) throw std::invalid_argument(fmt::format("unknown option \"{}\"", name));
        // Steps onto the value, so the loop goes on after it. At the end the value is empty and
        // the throw comes before the loop could step further.
        const std::string value = ++argument == arguments.end() ? "" : *argument;
        if (value.empty() || value.starts_with("--")) throw std::invalid_argument(name + " needs a value");
        options_.at(name)(value);
    }
}

} // namespace nursery
