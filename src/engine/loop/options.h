#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace nursery {

/// What a run begins with.
struct EngineOptions {
    /// Of the window, in pixels.
    Vec2 size{1334, 750};
    std::uint64_t seed = 1;
    /// Empty for a temporary folder that goes with the run.
    std::filesystem::path dataFolder;
    /// Empty for none.
    std::filesystem::path deployment;
    /// Plays no sound, opens no links and leaves the clipboard alone.
    bool headless = true;
};

/// Reads "WxH". Throws std::invalid_argument for any other text, and for a size that cannot be drawn.
Vec2 parseSize(std::string_view text);

/// The options that a program takes, and what each does.
class CommandLine {
public:
    /// Knows `--size`, `--data-dir` and `--deployment` already, which go into `options`.
    explicit CommandLine(EngineOptions& options);

    void flag(const std::string& name, bool& given) { flags_[name] = &given; }
    void option(const std::string& name, const std::function<void(const std::string&)>& take) { options_[name] = take; }

    /// Takes the arguments after the program's name. Throws std::invalid_argument saying what is wrong with them.
    void parse(std::span<const char* const> arguments) const;

private:
    std::map<std::string, bool*> flags_;
    std::map<std::string, std::function<void(const std::string&)>> options_;
};

} // namespace nursery
