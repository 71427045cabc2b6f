/*
 * Plays a key's sound when it is pressed and lets the key up by itself 0.4 seconds later.
 */
#include "play/boards/piano_item.h"

#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {

AudioType PianoItem::noteOf(int id) {
    return parseEnum<AudioType>("PlayInSide_piano_" + std::to_string(id + 1));
}

void PianoItem::PressDown() {
    // Presses are ignored until `PressUp()` clears the flag. Disabling cancels that call, so
    // `onEnable()` releases the key again.
    if (std::exchange(isPressing, true)) return;
    if (id == songId) {
        roomSounds::playOnce(AudioType::PlayInSide_guitar);
        PlayInSiteScene::Ins->OffTutorial();
    } else {
        roomSounds::playOnce(noteOf(id));
        render->sprite = icon[0];
    }
    onMoved(true);
    cancelInvoke("PressUp");
    invoke("PressUp", 0.4f, [this] { PressUp(); });
}

void PianoItem::PressUp() {
    isPressing = false;
    render->sprite = icon[1];
    onMoved(false);
}

} // namespace nursery::Nuvo
