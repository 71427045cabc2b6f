/*
 * Reads an Ogg Vorbis file through vorbisfile into interleaved stereo floats, and sends them
 * through an SDL audio stream when the file's rate is not the one asked for.
 */
#include "engine/audio/vorbis.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>

namespace nursery::audio {
namespace {

std::vector<float> resampled(const std::vector<float>& stereo, int from, int to) {
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, 2, from, AUDIO_F32SYS, 2, to), SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), stereo.data(), int(stereo.size() * sizeof(float))) != 0) return {};
    // Without the flush the stream may hold back the last samples, and they would be missing from
    // the count below.
    SDL_AudioStreamFlush(stream.get());
    const int bytes = SDL_AudioStreamAvailable(stream.get());
    std::vector<float> samples(bytes / sizeof(float));
    SDL_AudioStreamGet(stream.get(), samples.data(), bytes);
    return samples;
}

} // namespace

std::vector<float> decodeVorbis(const std::string& file, int sampleRate) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return {};
    // A mono file has its one channel written to both sides; of more than two channels, the first
    // two are used. Both values are read before `ov_clear` frees the info.
    const int rate = int(ov_info(&ogg, -1)->rate), right = ov_info(&ogg, -1)->channels > 1 ? 1 : 0;
    std::vector<float> stereo;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&ogg, &channels, 4096, nullptr)) > 0;)
        for (long i = 0; i < count; ++i) stereo.insert(stereo.end(), {channels[0][i], channels[right][i]});
    ov_clear(&ogg);
    if (rate != sampleRate) return resampled(stereo, rate, sampleRate);
    return stereo;
}

} // namespace nursery::audio
