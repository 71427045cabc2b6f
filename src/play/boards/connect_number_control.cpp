#include "play/boards/connect_number_control.h"

#include <algorithm>

#include "engine/base/dice.h"
#include "engine/base/log.h"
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
    if (listIdNumber.empty() && room().gameState != GameState::Win) {
        roomSounds::playOnce(AudioType::PlayInSide_puzzle_win);
        return EndGame(true);
    }
    for (const auto& slot : itemDrag) {
        if (listIdNumber.empty()) break;
        const auto drawn = listIdNumber.begin() + dice::index(listIdNumber.size());
        slot->Init(*drawn, FindNumber(*drawn));
        listIdNumber.erase(drawn);
    }
}

Sprite ConnectNumberControl::FindNumber(const std::string& id) const {
    const auto found = std::ranges::find(dataNumber, id, &DataNumberConnect::id);
    if (found != dataNumber.end()) return found->icon;
    logger::debug("Not found number id={}", id);
    return dataNumber.at(0).icon;
}

void ConnectNumberControl::CheckResetNumber() {
    if (std::ranges::none_of(itemDrag, [](const auto& slot) { return slot->hasIcon(); })) SpawnNumber();
}

bool ConnectNumberControl::pickUp(ItemNumber& piece) {
    if (!piece.isDrag || !piece.hasIcon()) return false;
    roomSounds::playOnce(AudioType::PlayInSide_puzzle_choose);
    return true;
}

void ConnectNumberControl::drop(ItemNumber& piece, const Collider* under, Vec2 at) {
    ItemNumber* place = pieceOf(under);
    if (!place || place->isDrag || place->id != piece.id) return room().PlayBabySad();
    roomSounds::playOnce(AudioType::PlayInSide_puzzle_true);
    room().PlayBabyClapping();
    showCorrectAt(at);
    place->Enable();
    place->SetIcon(piece.render->sprite);
    piece.SetIcon({});
    CheckResetNumber();
}

} // namespace nursery::Nuvo
