#include "playtest/protocol.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/json_fwd.h"

namespace nursery {
namespace {

constexpr const char* usage =
    R"(Usage: playtest [--scene NAME] [--baby TYPE] [--size WxH] [--seed N] [--data-dir DIR] [--deployment FILE]

Plays the game without a display. Reads one command a line, and answers each with a line of JSON.
  down X Y, move X Y, up  the finger, in pixels from the top left; each advances one frame
  wait SECONDS            advances that much time
  shot FILE               draws the frame into a PNG
  state                   the scene, frame, nodes, targets, sounds and missing content
)";

constexpr float longestWait = 24 * 60 * 60;

/// The rest of a command, which must be so many numbers; `form` says what it should have looked like.
std::vector<float> readNumbers(std::istream& words, std::size_t count, const std::string& form) {
    std::vector<float> numbers;
    for (std::string word; words >> word;) numbers.push_back(parseFloat(word).value_or(NAN));
    if (numbers.size() != count ||
        !std::all_of(numbers.begin(), numbers.end(), [](float n) { return std::isfinite(n); }))
        throw std::invalid_argument("expected: " + form);
    return numbers;
}

Json carryOut(Playtest& playtest, const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    if (verb == "down" || verb == "move") {
        const auto at = readNumbers(words, 2, verb + " X Y");
        (playtest.*(verb == "down" ? &Playtest::down : &Playtest::move))({at[0], at[1]});
    } else if (verb == "up") {
        readNumbers(words, 0, "up");
        playtest.up();
    } else if (verb == "wait") {
        const float seconds = readNumbers(words, 1, "wait SECONDS")[0];
        if (seconds < 0 || seconds > longestWait)
            throw std::invalid_argument(fmt::format("a wait lasts from 0 to {} seconds", longestWait));
        playtest.wait(seconds);
    } else if (verb == "shot") {
        std::string file;
        if (!std::getline(words >> std::ws, file)) throw std::invalid_argument("expected: shot FILE");
        playtest.shot(file.substr(0, file.find_last_not_of(" \t\r") + 1));
    } else if (verb == "state") {
        readNumbers(words, 0, "state");
        return gameState();
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", verb));
    }
    return Json::object();
}

std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end)
        throw std::invalid_argument(fmt::format("a seed is a whole number from 0 up, not \"{}\"", text));
    return seed;
}

Config::BABY_TYPE parseBaby(const std::string& text) {
    if (const auto baby = findEnum<Config::BABY_TYPE>(text)) return *baby;
    std::vector<std::string> names;
    for (const auto baby : allOf<Config::BABY_TYPE>()) names.push_back(nameOf(baby));
    throw std::invalid_argument(
        fmt::format("there is no baby \"{}\"; the babies are: {}", text, fmt::join(names, ", ")));
}

} // namespace

std::string answer(Playtest& playtest, const std::string& command) {
    Json reply;
    try {
        reply = carryOut(playtest, command);
    } catch (const std::exception& error) {
        reply = {{"error", error.what()}};
    }
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int runPlaytest(std::span<const char* const> arguments, std::istream& in, std::ostream& out, std::ostream& errors) {
    try {
        PlaytestOptions options;
        bool help = false;
        CommandLine commandLine(options.engine);
        commandLine.flag("--help", help);
        commandLine.option("--scene", [&](const std::string& text) { options.scene = text; });
        commandLine.option("--baby", [&](const std::string& text) { options.baby = parseBaby(text); });
        commandLine.option("--seed", [&](const std::string& text) { options.engine.seed = parseSeed(text); });
        commandLine.parse(arguments);
        if (help) {
            out << usage;
            return 0;
        }

        Playtest playtest(options);
        for (std::string command; std::getline(in, command);) out << answer(playtest, command) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        errors << "playtest: " << error.what() << '\n';
        return dynamic_cast<const std::invalid_argument*>(&error) ? 2 : 1;
    }
}

} // namespace nursery
