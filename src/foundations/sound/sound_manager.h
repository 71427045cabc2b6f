#pragma once

#include "engine/audio/audio_source.h"
#include "foundations/sound/data_sound_group.h"

namespace nursery {

/// Plays the music and the effects for the whole run. `scene` names a sound table; left empty, the active scene's.
class SoundManager : public Component {
public:
    /// The stored volumes, in decibels.
    static constexpr float volumeOn = 1, volumeOff = -80;

    /// The one manager, made on first use.
    static SoundManager& Ins();

    Ref<AudioSource> sourceMusic, sourceSoundCommom, sourceSound, sourceSoundLoop;

    static float VolumeSound();
    static float VolumeMusic();
    /// Only store the volume.
    static void SetVolumeSound(float vol);
    static void SetVolumeMusic(float vol);
    /// Store the volume and apply it.
    void SetVolSound(float vol);
    void SetVolMusic(float vol);

    /// Plays over the other effects or, looping, in place of the one looping effect.
    void PlaySound(AudioType type, const std::string& scene = {}, bool loop = false);
    /// Plays in place of the last such effect. Without `isReset` it does nothing while an effect is playing.
    void PlaySoundOneTime(AudioType type, const std::string& scene = {}, bool isReset = false);
    /// Plays a sound of the table "Common".
    void PlaySoundCommom(AudioType type);
    void PlaySoundFromClip(const Clip& clip);

    /// The same after some game time, also if the scene has changed meanwhile.
    void PlaySound(AudioType type, float delay, const std::string& scene = {}, bool loop = false);
    void PlaySoundOneTime(AudioType type, float delay, const std::string& scene = {}, bool isReset = false);
    void PlaySoundCommom(AudioType type, float delay);

    /// In the table that was used last.
    Clip FindClip(AudioType type) const { return dataCurrentSound.FindClip(type); }

    void StopSoundLoop();
    void StopSound();

    /// Fade the music out and start the next track; each track comes once before any comes again.
    void PlayMusicMain(float vol = 1);
    void PlayMusicGamePlay(float vol = 1);
    /// Fades the music out, and a clip of a sound table in.
    void PlayMusic(AudioType type, const std::string& scene = {});
    void StopMusic();

    void onCreate() override;

private:
    void PlayMusic(const std::string& nameScene, const std::vector<int>& source, std::vector<int>& played, float vol);
    /// Fades the music out, and then loops a clip at `vol`; `then` follows.
    void changeMusic(const Clip& clip, float vol, const Action<>& then = {});
    Clip sceneClip(AudioType type, const std::string& scene);

    static inline Ref<SoundManager> ins;

    DataSoundGroup dataCommom, dataCurrentSound;
    std::vector<int> musicSourceMenu{5, 6, 7}, musicMenuPlayed;
    std::vector<int> musicSourceMiniGame{1, 2, 3, 4, 5}, musicMiniGamePlayed;
};

} // namespace nursery
