/*
 * Plays clips through SDL_mixer and names each by a voice id. Short clips are decoded in `play`
 * and get a channel at once, longer ones are decoded by a job and begin in `advance`, and streamed
 * ones share a single music stream. `output` holds the open device's state and is null while it is
 * closed, when ids are still given out but nothing sounds. The limiter runs on SDL's audio thread,
 * so it has to be unhooked before `output` goes.
 */
#include "engine/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/vorbis.h"
#include "engine/base/faults.h"
#include "engine/base/job.h"
#include "engine/base/log.h"
#include "engine/storage/content.h"

namespace nursery::audio {
namespace {

using device::VoiceId;
using Chunk = std::shared_ptr<Mix_Chunk>;

constexpr int channelCount = 32;
// 4 MiB, about 12 seconds of stereo floats at 44100 Hz (352800 bytes a second).
constexpr std::size_t decodedBytesKept = 4 << 20;
/// Long enough that a stopped sound does not click.
constexpr int stopMilliseconds = 25;
/// Decoding a longer clip would hold up the frame, so a worker does it and the clip starts a moment later.
constexpr float longestDecodedAtOnce = 2;
constexpr int sampleRate = 44100;

/// A voice whose clip is still being decoded.
struct Waiting {
    VoiceId voice;
    std::string file;
    bool loops;
    float gain;
};

// An entry outlives its sound until the channel is reused, so finding a voice here does not prove
// it is playing. `chunk` keeps the samples alive while the mixer reads them.
struct Channel {
    VoiceId voice = 0;
    Chunk chunk;
    bool loops = false;
};

struct Output {
    std::array<Channel, channelCount> channels;
    std::map<std::string, Chunk> decoded;
    std::size_t decodedBytes = 0;
    // Keyed by file, so several voices waiting for one clip share one job.
    std::map<std::string, Job<std::vector<float>>> decoding;
    std::vector<Waiting> waiting;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
    VoiceId streamVoice = 0;
    device::Limiter limiter;
};

/// The device belongs to the process, not to a run.
Output* output = nullptr;
// Raised before use, so 0 is never a real voice and can mark an empty channel.
VoiceId lastVoice = 0;

int mixerVolume(float gain) {
    // With SDL_mixer's maximum of 128, a gain of 0.5 gives 64, and 1.5 is clamped to 128.
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void recordUnreadable(const std::filesystem::path& file) {
    if (!content::isComing(file)) faults::record(file.string() + ": the sound cannot be read");
}

Chunk keep(const std::string& file, const Chunk& chunk) {
    // Tried again when it is played again.
    if (!chunk && content::isComing(file)) return chunk;
    // Checked before adding, so the total may pass the limit by one chunk until the next call.
    if (output->decodedBytes > decodedBytesKept) {
        // The channels hold on to what is playing.
        output->decoded.clear();
        output->decodedBytes = 0;
    }
    if (chunk)
        output->decodedBytes += chunk->alen;
    else
        recordUnreadable(file);
    // A null chunk is stored too, so an unreadable file is not read and recorded again at each
    // play.
    return output->decoded[file] = chunk;
}

Chunk decode(const std::string& file) {
    if (const auto found = output->decoded.find(file); found != output->decoded.end()) return found->second;
    return keep(file, {Mix_LoadWAV(file.c_str()), Mix_FreeChunk});
}

/// A chunk that owns its samples; null without any.
Chunk chunkOf(std::vector<float> stereo) {
    if (stereo.empty()) return nullptr;
    // `Mix_QuickLoad_RAW` only points at the samples, so the deleter holds them until the chunk is
    // freed.
    const auto samples = std::make_shared<std::vector<float>>(std::move(stereo));
    return {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()), Uint32(samples->size() * sizeof(float))),
            [samples](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

/// A silent channel, or else that of the oldest sound that does not loop.
int freeChannel() {
    const auto& channels = output->channels;
    int oldest = 0;
    for (int i = 0; i < channelCount; ++i) {
        if (!Mix_Playing(i)) return i;
        // False sorts before true, then the lower id wins: of a looping voice 5 and plain voices 7
        // and 9, 7 is cut off. A loop goes only when all channels loop.
        if (std::pair(channels[i].loops, channels[i].voice) < std::pair(channels[oldest].loops, channels[oldest].voice))
            oldest = i;
    }
    Mix_HaltChannel(oldest);
    return oldest;
}

void begin(const Chunk& chunk, VoiceId voice, bool loop, float gain) {
    if (!chunk) return;
    // Halts a reused channel before the next line drops what may be the last hold on its old
    // chunk.
    const int channel = freeChannel();
    output->channels[channel] = {voice, chunk, loop};
    Mix_Volume(channel, mixerVolume(gain));
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
}

int channelOf(VoiceId voice) {
    for (int i = 0; i < channelCount; ++i)
        if (output->channels[i].voice == voice) return i;
    return -1;
}

void limit(void* limiter, Uint8* bytes, int size) {
    // The cast relies on the device being opened with no format changes allowed, so the bytes are
    // floats.
    static_cast<device::Limiter*>(limiter)->process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

} // namespace

bool openDevice() {
    if (output) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logger::debug("no sound: {}", SDL_GetError());
        return false;
    }
    // Mixed as floats, which may pass full scale until the limiter has seen them.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        logger::debug("no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    output = new Output;
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(limit, &output->limiter);
    return true;
}

void closeDevice() {
    if (!output) return;
    // Unhooked first, because the audio thread uses the limiter inside `output`. Deleting `output`
    // then frees chunks and music while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    delete std::exchange(output, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void setPaused(bool paused) {
    if (!output) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

namespace device {

VoiceId play(const std::string& clipPath, bool loop, bool streamed, float gain) {
    const VoiceId voice = ++lastVoice;
    const content::ClipEntry* entry = output ? content::findClip(clipPath) : nullptr;
    if (!entry) return voice;
    if (streamed) {
        // Replacing the stream frees the old music, which also stops it.
        output->stream.reset(Mix_LoadMUS(entry->file.c_str()));
        output->streamVoice = voice;
        Mix_VolumeMusic(mixerVolume(gain));
        // Music counts plays, so 1 means once, where a channel counts repeats and uses 0.
        if (!output->stream || Mix_PlayMusic(output->stream.get(), loop ? -1 : 1) != 0) recordUnreadable(entry->file);
    } else if (const std::string file = entry->file;
               entry->seconds > longestDecodedAtOnce && !output->decoded.contains(file)) {
        // A second play during decoding adds no job, only another waiting voice. The job has its
        // own copy of the name, as it may run after this call returns.
        output->decoding.try_emplace(file, [file](StopToken) { return decodeVorbis(file, sampleRate); });
        output->waiting.push_back({voice, file, loop, gain});
    } else {
        begin(decode(file), voice, loop, gain);
    }
    return voice;
}

void advance() {
    if (!output) return;
    for (auto job = output->decoding.begin(); job != output->decoding.end();) {
        if (!job->second.isDone()) {
            ++job;
            continue;
        }
        // Copied, because the name is still needed after the job's entry is erased.
        const std::string file = job->first;
        const Chunk chunk = keep(file, chunkOf(job->second.take()));
        job = output->decoding.erase(job);
        for (const Waiting& waiting : output->waiting)
            if (waiting.file == file) begin(chunk, waiting.voice, waiting.loops, waiting.gain);
        std::erase_if(output->waiting, [&](const Waiting& waiting) { return waiting.file == file; });
    }
}

// Looks at channels only, so a streamed voice or one still being decoded gives false.
bool isSounding(VoiceId voice) {
    const int channel = output ? channelOf(voice) : -1;
    return channel >= 0 && Mix_Playing(channel);
}

void setGain(VoiceId voice, float gain) {
    if (!output) return;
    // A waiting voice keeps the new gain and starts with it.
    for (Waiting& waiting : output->waiting)
        if (waiting.voice == voice) waiting.gain = gain;
    if (voice == output->streamVoice) Mix_VolumeMusic(mixerVolume(gain));
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(gain));
}

void stop(VoiceId voice) {
    if (!output) return;
    // The decoding goes on without the voice, and `advance` still keeps the result for a later
    // play.
    std::erase_if(output->waiting, [voice](const Waiting& waiting) { return waiting.voice == voice; });
    if (voice == output->streamVoice) output->stream.reset();
    const int channel = channelOf(voice);
    // The mixer does not fade a silent channel, and would leave it playing.
    if (channel >= 0 && Mix_FadeOutChannel(channel, stopMilliseconds) == 0) Mix_HaltChannel(channel);
}

// Lowers the gain at once for a peak and lets it creep back: at gain 1 a sample of 1.9 sets it to
// 0.5 and comes out as 0.95. Left and right share the gain, so the stereo balance holds. Each
// value closes 0.00005 of the gap to 1, which at 88200 values a second regains most of it in about
// half a second.
void Limiter::process(std::span<float> samples) {
    constexpr float ceiling = 0.95f;
    constexpr float recoveryPerSample = 0.00005f;
    for (float& sample : samples) {
        gain_ += (1 - gain_) * recoveryPerSample;
        if (std::abs(sample) * gain_ > ceiling) gain_ = ceiling / std::abs(sample);
        sample *= gain_;
    }
}

} // namespace device
} // namespace nursery::audio
