/*
 * Plays effects and music through four audio sources on one persistent node. Scene effects take
 * their clips from a cached sound table, which is replaced when another table is asked for; the
 * common table is loaded once and kept apart. Music changes go through `changeMusic`, which fades
 * the current track out before it swaps clips. Volumes live in the settings and are applied to the
 * audio groups on creation.
 */
#include "foundations/sound/sound_manager.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "foundations/utils/utils.h"

namespace nursery {
namespace {

using Nuvo::UtilsExtension::StartDelayMethod;

constexpr const char* volumeSoundKey = "VolumeSound";
constexpr const char* volumeMusicKey = "VolumeMusic";
constexpr float musicFadeSeconds = 1;

std::string tableName(const std::string& scene) {
    return scene.empty() ? scenes::activeName() : scene;
}

Tween fadeTo(AudioSource& source, float volume) {
    // Two fades would otherwise both write the volume of this source.
    tween::kill(source);
    return tween::field(source, source.volume, volume, musicFadeSeconds);
}

} // namespace

SoundManager& SoundManager::Ins() {
    if (!ins) ins = World::current().persistentRoot().addChild("SoundManager").add<SoundManager>();
    return *ins;
}

void SoundManager::onCreate() {
    // With separate sources, the music, the loop and the common sounds can be stopped or replaced
    // without cutting one another off.
    for (Ref<AudioSource>* source : {&sourceMusic, &sourceSoundCommom, &sourceSound, &sourceSoundLoop})
        *source = node().add<AudioSource>();
    sourceMusic->group = audio::musicGroup;
    dataCommom = DataSoundGroup::load("Common");
    // At once, or the very first sound would be heard with the sound switched off.
    SetVolSound(VolumeSound());
    // Setting also stores, so the first run writes the default volumes into the settings.
    SetVolMusic(VolumeMusic());
}

float SoundManager::VolumeSound() {
    return settings::getFloat(volumeSoundKey, volumeOn);
}

float SoundManager::VolumeMusic() {
    return settings::getFloat(volumeMusicKey, volumeOn);
}

void SoundManager::SetVolumeSound(float vol) {
    settings::setFloat(volumeSoundKey, vol);
}

void SoundManager::SetVolumeMusic(float vol) {
    settings::setFloat(volumeMusicKey, vol);
}

void SoundManager::SetVolSound(float vol) {
    audio::setGroupVolume(audio::soundGroup, vol);
    SetVolumeSound(vol);
}

void SoundManager::SetVolMusic(float vol) {
    audio::setGroupVolume(audio::musicGroup, vol);
    SetVolumeMusic(vol);
}

void SoundManager::PlaySound(AudioType type, const std::string& scene, bool loop) {
    const Clip clip = sceneClip(type, scene);
    if (!loop) return PlaySoundFromClip(clip);
    sourceSoundLoop->clip = clip;
    sourceSoundLoop->loop = true;
    sourceSoundLoop->play();
}

void SoundManager::PlaySoundOneTime(AudioType type, const std::string& scene, bool isReset) {
    // Looked up before the check below, so even a call that plays nothing can change the table
    // that `FindClip` uses.
    const Clip clip = sceneClip(type, scene);
    if (!isReset && sourceSound->isPlaying()) return;
    sourceSound->clip = clip;
    sourceSound->play();
}

void SoundManager::PlaySoundCommom(AudioType type) {
    sourceSoundCommom->playOneShot(dataCommom.FindClip(type));
}

void SoundManager::PlaySoundFromClip(const Clip& clip) {
    sourceSound->playOneShot(clip);
}

// A delayed sound keeps the table of the scene that asked for it: the next scene's would not hold it.

void SoundManager::PlaySound(AudioType type, float delay, const std::string& scene, bool loop) {
    StartDelayMethod(*this, delay, [=, this, table = tableName(scene)] { PlaySound(type, table, loop); });
}

void SoundManager::PlaySoundOneTime(AudioType type, float delay, const std::string& scene, bool isReset) {
    StartDelayMethod(*this, delay, [=, this, table = tableName(scene)] { PlaySoundOneTime(type, table, isReset); });
}

void SoundManager::PlaySoundCommom(AudioType type, float delay) {
    StartDelayMethod(*this, delay, [this, type] { PlaySoundCommom(type); });
}

void SoundManager::StopSoundLoop() {
    sourceSoundLoop->stop();
}

// Leaves the loop and the common sounds running, as they have sources of their own.
void SoundManager::StopSound() {
    sourceSound->stop();
}

void SoundManager::PlayMusicMain(float vol) {
    // The menu and the mini games each keep their own list of played tracks, so one does not use
    // up the other's.
    PlayMusic("MenuScene", musicSourceMenu, musicMenuPlayed, vol);
}

void SoundManager::PlayMusicGamePlay(float vol) {
    PlayMusic("MiniGame", musicSourceMiniGame, musicMiniGamePlayed, vol);
}

void SoundManager::PlayMusic(AudioType type, const std::string& scene) {
    // The new track starts silent, and the action that follows its start fades it up to 1.
    changeMusic(sceneClip(type, scene), 0, {this, [this] { fadeTo(*sourceMusic, 1); }});
}

void SoundManager::StopMusic() {
    // Only the volume drops: the source is not stopped here, so the track runs on unheard.
    fadeTo(*sourceMusic, 0);
}

void SoundManager::PlayMusic(const std::string& nameScene, const std::vector<int>& source, std::vector<int>& played,
                             float vol) {
    // The number drawn is the clip's name: 6 for the menu loads "Music/MenuScene/6".
    changeMusic(Clip::load(fmt::format("Music/{}/{}", nameScene, Nuvo::Utils::GetRandomNumber(source, played))), vol);
}

void SoundManager::changeMusic(const Clip& clip, float vol, const Action<>& then) {
    // Captures copies, because the clip and the action are references that may be gone when the
    // fade ends. `then` runs last, so a fade-in acts on the new track and starts from `vol`.
    fadeTo(*sourceMusic, 0).onComplete(this, [=, this] {
        sourceMusic->volume = vol;
        sourceMusic->clip = clip;
        sourceMusic->loop = true;
        sourceMusic->play();
        then();
    });
}

Clip SoundManager::sceneClip(AudioType type, const std::string& scene) {
    // Reloads only when the name differs from the cached table's, so calls that alternate between
    // two scenes load a folder each time.
    if (const std::string name = tableName(scene); dataCurrentSound.name != name)
        dataCurrentSound = DataSoundGroup::load(name);
    return FindClip(type);
}

} // namespace nursery
