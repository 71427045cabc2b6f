/*
 * Lets the player drag pictures onto their shadows. Init lays out a shuffled set of shadows and
 * deals the first pictures from the names collected there. A press lifts a piece, holding moves it
 * and a release tests what lies under it. Once the dealt pieces are all placed, SpawnNumber deals
 * again, or wins if no names are left.
 */
#include "play/mini_games/shadows/mini_game_scene4.h"

#include "engine/input/pointer.h"
#include "foundations/utils/utils.h"

namespace nursery::MiniGame4 {

void MiniGameScene4::Init() {
    enter(Config::GAME_SCENE::MiniGame4, Config::MINIGAME_TYPE::game_4);
    MiniGameBase::Init();
    _itemNumber = nullptr;
    listIdNumber.clear();
    layOutShadows();
    SpawnNumber();
}

void MiniGameScene4::layOutShadows() {
    const std::string folder = "MiniGame4/mode" + std::to_string(dice::between(1, 3));
    dataItemNormal = Sprite::loadFolder(folder + "/Normal");
    dataItemShadow = Sprite::loadFolder(folder + "/Shadow");
    // Only the shadows are shuffled, because pictures are found by name and not by position. Names
    // are collected just for shadows that got a place, so no picture is dealt without one. The
    // folder needs at least as many shadows as itemShadow has entries, or at() throws.
    Nuvo::UtilsExtension::Shuffle(dataItemShadow);
    for (std::size_t i = 0; i < itemShadow.size(); ++i) {
        const Sprite& shadow = dataItemShadow.at(i);
        itemShadow[i]->Init(shadow.name(), shadow);
        listIdNumber.push_back(shadow.name());
    }
}

Sprite MiniGameScene4::FindNumber(const std::string& id) const {
    for (const Sprite& picture : dataItemNormal)
        if (picture.name() == id) return picture;
    return dataItemNormal.at(0);
}

void MiniGameScene4::SpawnNumber() {
    if (listIdNumber.empty()) return Win();
    deal(itemDrag, listIdNumber, [this](const std::string& id) { return FindNumber(id); });
}

void MiniGameScene4::CheckResetNumber() {
    if (areAllPlaced(itemDrag)) SpawnNumber();
}

void MiniGameScene4::onUpdate() {
    if (!isPlaying()) return;
    if (pressedInWorld()) pickUp();
    if (!_itemNumber) return;
    if (pointer::held()) {
        _itemNumber->node().setWorldPosition(pointer::worldPosition() + offsetMouse);
        _itemNumber->StartDrag();
    }
    // The held piece is cleared before the drop, so the next frame no longer moves it.
    if (pointer::released()) drop(*std::exchange(_itemNumber, nullptr));
}

void MiniGameScene4::pickUp() {
    auto* piece = findAt<Nuvo::ItemNumber>(pointer::worldPosition(), layerItem);
    if (!piece || !piece->isDrag || !piece->hasIcon()) return;
    _itemNumber = piece;
    posStartItem = piece->node().worldPosition();
    play(AudioType::MiniGame4_choose);
}

void MiniGameScene4::drop(Nuvo::ItemNumber& piece) {
    // The test point is the piece's own position, not the finger's, which is offsetMouse away. Its
    // box is switched off first, or the ray could hit the piece itself instead of the shadow. The
    // piece goes back to its start in either case, as on a match the shadow takes over the
    // picture.
    const Vec2 place = piece.node().worldPosition();
    piece.box->setEnabled(false);
    auto* shadow = findAt<Nuvo::ItemNumber>(place, layerItem);
    piece.EndDrag();
    piece.node().setWorldPosition(posStartItem);
    if (!shadow || !shadow->wants(piece)) return play(AudioType::MiniGame4_false);

    effectCorrect->node().setWorldPosition(place);
    effectCorrect->play();
    shadow->take(piece);
    CheckResetNumber();
    play(AudioType::MiniGame4_true);
    // The 9 is a constant, not taken from itemShadow; it times only this effect, and the win does
    // not depend on it.
    if (++correct == 9) Nuvo::UtilsExtension::StartDelayMethod(*this, 1.2f, [this] { effectDoneAll->play(); });
}

} // namespace nursery::MiniGame4
