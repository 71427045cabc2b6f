#include "sound/programs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "sound/midi.h"

namespace nursery::bake {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kRaw = "-t f32 -r 44100 -c 1 ";

/// A scratch folder in which programs run, so that their commands hold only plain file names.
class Workshop {
public:
    fs::path operator/(const char* name) const { return folder_.path() / name; }

    /// Runs a command, split at spaces, with further arguments taken as they are. Returns what it printed.
    std::string run(const std::string& command, const Words& verbatim = {}) const {
        Words words;
        std::istringstream in(command);
        for (std::string word; in >> word;) words.push_back(word);
        words.insert(words.end(), verbatim.begin(), verbatim.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder_.path().c_str());
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error) throw std::runtime_error(fmt::format("cannot run {}: {}", words[0], std::strerror(error)));

        int status = 0;
        waitpid(child, &status, 0);
        std::string printed = readFile(*this / "log");
        if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", words[0], printed.substr(0, 300)));
        return printed;
    }

    /// Runs SoX on an input, and returns what comes out of the effects.
    Samples sox(const std::string& input, const std::string& effects) const {
        run(fmt::format("sox -R -V1 {} {} out.raw {}", input, kRaw, effects));
        const std::string bytes = readFile(*this / "out.raw");
        Samples sound(bytes.size() / sizeof(float));
        std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
        return sound;
    }

    /// Stores a sound and returns the SoX input that reads it.
    std::string store(const Samples& sound) const {
        writeFile(*this / "in.raw", {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
        return kRaw + std::string("in.raw");
    }

private:
    ScratchFolder folder_;
};

/// Nobody has to hear a bar of the wrong length to find it: warnings count as errors.
void checkNotation(const std::string& printed) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error("abc2midi: " + line);
    }
}

} // namespace

Performance perform(const std::string& abc, double room) {
    const Workshop shop;
    writeFile(shop / "tune.abc", abc);
    checkNotation(shop.run("abc2midi tune.abc -o tune.mid"));
    const double seconds = writtenSeconds(readFile(shop / "tune.mid"));
    shop.run(
        fmt::format("fluidsynth -niq -f /dev/null -g 0.4 -r 44100 -C 0 -R 0 -O float -T raw -F tune.raw "
                    "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 {} tune.mid",
                    kSoundFont));
    const std::string reverb =
        room > 0 ? fmt::format("pad 0 2 reverb 45 70 70 0 12 {}", 20 * std::log10(room) + 2) : "";
    return {shop.sox("-t f32 -r 44100 -c 2 tune.raw", "remix - " + reverb), seconds};
}

Samples synthesise(const std::string& effects) {
    // The trim ends a synthesis that was given no length.
    return Workshop().sox("-r 44100 -c 1 -n", effects + " trim 0 30");
}

Samples processed(const Samples& sound, const std::string& effects) {
    const Workshop shop;
    return shop.sox(shop.store(scaled(sound, kProcessedPeak / std::max(peakOf(sound), 1e-6))), effects);
}

Samples speak(const std::string& text, const std::string& voice, double wordsPerMinute, double pitch) {
    const Workshop shop;
    writeFile(shop / "text", text);
    // Playing faster raises the formants too, which is what makes a voice small; so it is spoken that much slower.
    shop.run(fmt::format("espeak-ng -b 1 -a 70 -p 60 -s {:.0f} -f text -w speech.wav -v", wordsPerMinute / pitch),
             {voice});
    return shop.sox("speech.wav", fmt::format("gain -6 speed {} rate 44100 highpass 140 treble -5 3500", pitch));
}

void writeOgg(const Samples& sound, const fs::path& file) {
    const Workshop shop;
    shop.run("sox -R -V1 " + shop.store(sound) + " -C 4 -t ogg", {fs::absolute(file)});
}

} // namespace nursery::bake
