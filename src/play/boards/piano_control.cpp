/*
 * Runs the piano board as a loop of asking and answering. A bubble shows the picture of one note
 * from the shuffled `dataTone`, a touch on a key hides it, and the next note follows after a
 * pause. `isSpawnTone` is the lock between those steps: the first accepted touch sets it, and the
 * bubble's completed callback clears it, so one question takes one answer.
 */
#include "play/boards/piano_control.h"

#include "engine/input/pointer.h"
#include "engine/storage/settings.h"
#include "foundations/utils/utils.h"
#include "play/boards/piano_item.h"
#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {
namespace {

constexpr const char* hintKey = "PianoTut";
constexpr std::uint32_t sparkleColors[] = {0xffffff, 0xff00d5, 0xff0000, 0xbf9a00, 0xffeb04,
                                           0x00ff00, 0x00bf60, 0x00ccff, 0x0000ff, 0xff00ff};

} // namespace

void PianoControl::onStart() {
    questTone->ShowBehavior.onCallback_Completed.add(this, [this] { isSpawnTone = false; });
    isTut = settings::getInt(hintKey) == 0;
}

void PianoControl::StartGame() {
    // The first note can be answered at once, so the lock is opened here without waiting for the
    // bubble's callback.
    PlayInSiteMiniGameBase::StartGame();
    currentTone = 0;
    UtilsExtension::Shuffle(dataTone);
    SpawnTone();
    isSpawnTone = false;
}

void PianoControl::SpawnTone() {
    // Checked before `OnSpawnTone()` wraps `currentTone` to 0, as the end of a round would no
    // longer show. With 10 notes the eleventh call brings the hand. `isTut` is only cleared once
    // the first test holds.
    if (currentTone >= std::ssize(dataTone) && std::exchange(isTut, false)) {
        hand->setActive(true);
        settings::setInt(hintKey, 1);
    }
    OnSpawnTone();
}

void PianoControl::OnSpawnTone() {
    if (currentTone >= std::ssize(dataTone)) currentTone = 0;
    const DataPiano& note = dataTone[currentTone++];
    imgTone->sprite = note.iconTone;
    questTone->ShowView();
    idTone = note.id;
}

void PianoControl::onUpdate() {
    if (isPlaying() && pointer::pressed()) TouchPiano();
}

void PianoControl::TouchPiano() {
    const Vec2 finger = pointer::worldPosition();
    const Collider* hit = physics::raycast(finger, layerItem);
    PianoItem* key = hit ? hit->node().get<PianoItem>() : nullptr;
    if (!key || isSpawnTone) return;

    isSpawnTone = true;
    key->PressDown();
    questTone->HideView();
    if (key->id == PianoItem::songId) return playSong();
    // A wrong key does not repeat the question: either way the following note is asked for in two
    // seconds.
    if (key->id == idTone) {
        playAskedNote(finger);
    } else {
        room().PlayBabySad();
    }
    invoke("SpawnTone", 2, [this] { SpawnTone(); });
}

void PianoControl::playSong() {
    effSong->play();
    room().PlayBabyClapping();
    roomSounds::play(AudioType::PlayInSide_piano_song);
    stopRoutines("IWaitEndTone");
    start(IWaitEndTone(), "IWaitEndTone");
}

void PianoControl::playAskedNote(Vec2 finger) {
    effectCorrect->node().setWorldPosition(finger);
    effectCorrect->play();
    room().PlayBabyClapping();
    effSing->node().setWorldPosition(finger);
    // `idTone` indexes ten colours, so the ids in `dataTone` must stay within 0 to 9.
    effSing->setStartColor(Color::hex(sparkleColors[idTone]));
    effSing->restart();
    roomSounds::play(PianoItem::noteOf(idTone));
}

Routine PianoControl::IWaitEndTone() {
    co_await seconds(4);
    effSong->stop();
    OnSpawnTone();
}

} // namespace nursery::Nuvo
