/*
 * Picks one train at random, fills the tray with its shuffled loads and matches each dropped piece
 * to a silhouette by id. Once the silhouettes are complete the tray slides away, and the game is
 * won only when the train has finished its run.
 */
#include "play/boards/train_control.h"

#include "foundations/utils/utils.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {

void TrainControl::StartGame() {
    // The slide from the last win must end first, or it would carry the tray off again.
    tween::kill(*bgDrag);
    bgDrag->position = trayPosition;
    DragBoard::StartGame();
    currentTrain = dice::index(trains.size());
    for (int i = 0; i < std::ssize(trains); ++i) trains[i]->node().setActive(i == currentTrain);
    trains[currentTrain]->Init();
    SpawnPeacesDrag();
}

void TrainControl::EndGame(bool isWin) {
    if (!isWin) trains[currentTrain]->Stop();
    DragBoard::EndGame(isWin);
}

void TrainControl::SpawnPeacesDrag() {
    const auto& loads = UtilsExtension::Shuffle(dataTrains[currentTrain].dataTrains);
    for (std::size_t i = 0; i < loads.size(); ++i) trainItemPeacesDrag.at(i)->Init(loads[i].id, loads[i].icon);
}

bool TrainControl::pickUp(TrainItemPeace& piece) {
    // Silhouettes share the pieces' type and layer, and a placed piece has lost its sprite;
    // neither can be lifted.
    if (!piece.isDrag || !piece.render->sprite) return false;
    roomSounds::playOnce(AudioType::PlayInSide_train_choose);
    return true;
}

void TrainControl::drop(TrainItemPeace& piece, const Collider* under, Vec2 at) {
    TrainItemPeace* silhouette = pieceOf(under);
    if (!silhouette || silhouette->isDrag || silhouette->id != piece.id) return;
    roomSounds::playOnce(AudioType::PlayInSide_train_true);
    showCorrectAt(at);
    // Must come before `CheckWin()`, which reads the flag that this sets.
    silhouette->Complete();
    trains[currentTrain]->CheckWin({this, &TrainControl::onLoaded}, {this, [this] { EndGame(true); }});
    piece.render->sprite = {};
}

void TrainControl::onLoaded() {
    tween::moveX(*bgDrag, 15, 0.6f);
    celebrate();
    roomSounds::play(AudioType::PlayInSide_doantau);
}

} // namespace nursery::Nuvo
