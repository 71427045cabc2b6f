/*
 * Starting the board queues every number's id and empties the places, then deals the first pieces.
 * Each correct drop may complete the deal, which brings the next one, and when the queue is empty
 * the game is won.
 */
#include "play/boards/connect_number_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/ranges.h"
#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {

void ConnectNumberControl::StartGame() {
    DragBoard::StartGame();
    listIdNumber.clear();
    for (const DataNumberConnect& number : dataNumber) listIdNumber.push_back(number.id);
    for (const auto& place : itemShadow) place->SetIcon({});
    SpawnNumber();
}

void ConnectNumberControl::SpawnNumber() {
    // The state check keeps the win from being played and reported twice.
    if (listIdNumber.empty() && room().gameState != GameState::Win) {
        roomSounds::playOnce(AudioType::PlayInSide_puzzle_win);
        return EndGame(true);
    }
    deal(itemDrag, listIdNumber, [this](const std::string& id) { return FindNumber(id); });
}

Sprite ConnectNumberControl::FindNumber(const std::string& id) const {
    const auto found = ranges::find(dataNumber, id, &DataNumberConnect::id);
    if (found != dataNumber.end()) return found->icon;
    logger::debug("Not found number id={}", id);
    // `at` throws if there are no numbers at all, so `dataNumber` needs at least one entry.
    return dataNumber.at(0).icon;
}

void ConnectNumberControl::CheckResetNumber() {
    if (areAllPlaced(itemDrag)) SpawnNumber();
}

bool ConnectNumberControl::pickUp(ItemNumber& piece) {
    // Slots without a picture, or with dragging off, cannot be picked up and make no sound.
    if (!piece.isDrag || !piece.hasIcon()) return false;
    roomSounds::playOnce(AudioType::PlayInSide_puzzle_choose);
    return true;
}

void ConnectNumberControl::drop(ItemNumber& piece, const Collider* under, Vec2 at) {
    ItemNumber* place = pieceOf(under);
    if (!place || !place->wants(piece)) return room().PlayBabySad();
    roomSounds::playOnce(AudioType::PlayInSide_puzzle_true);
    room().PlayBabyClapping();
    showCorrectAt(at);
    place->take(piece);
    // Checked after `take`, so that the piece just placed counts towards the finished deal.
    CheckResetNumber();
}

} // namespace nursery::Nuvo
