/*
 * Deals the shuffled rings to fixed places on the table and accepts them strictly by id, from 0
 * upwards. An accepted drop advances `currentRing` and the animator, whose event then calls
 * `GoodJob()` to end the game once `maxRing` are on.
 */
#include "play/boards/ring_tower_control.h"

#include "foundations/utils/utils.h"
#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {

void RingItem::Init(int ringId, Sprite icon) {
    // Only the first call records the place; later games return the ring there.
    if (!posStart) posStart = node().position;
    node().position = *posStart;
    node().setActive(true);
    EndDrag();
    id = ringId;
    render->sprite = std::move(icon);
}

void RingTowerControl::StartGame() {
    DragBoard::StartGame();
    currentRing = 0;
    SpawnRing();
}

void RingTowerControl::SpawnRing() {
    UtilsExtension::Shuffle(dataRings);
    for (std::size_t i = 0; i < dataRings.size(); ++i) ringDrag.at(i)->Init(dataRings[i].id, dataRings[i].icon);
}

void RingTowerControl::GoodJob() {
    effectCorrect->play();
    if (currentRing >= maxRing) EndGame(true);
}

bool RingTowerControl::pickUp(RingItem&) {
    roomSounds::playOnce(AudioType::PlayInSide_puzzle_wood_choose);
    return true;
}

void RingTowerControl::drop(RingItem& ring, const Collider* under, Vec2) {
    // With two rings on, only id 2 is accepted.
    if (!under || ring.id != currentRing) return room().PlayBabySad();
    roomSounds::playOnce(AudioType::PlayInSide_puzzle_wood_true);
    room().PlayBabyClapping();
    SetRing();
    ring.node().setActive(false);
}

} // namespace nursery::Nuvo
