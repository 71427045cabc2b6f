/*
 * Runs the panel as a carousel: `LoadWall` picks the games, and opening, closing and turning are
 * tweens that begin with `beginMove`. That call locks the buttons. When an opening or a turn
 * arrives, `endMove` unlocks them and plays the character's action, whose completion turns to the
 * next game, so the wall goes on by itself until it is closed.
 */
#include "services/promotions/cross_promotion_manager.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "services/promotions/utils.h"

namespace nursery::com::zandle::utils::crosspromotion {
namespace {

constexpr float panelSeconds = 0.3f;
constexpr float slideDelay = 0.1f, slideSeconds = 0.5f;
constexpr int actionTrack = 1;

Prefab builtInCharacter(const ItemPromotionalWall& item) {
    return Prefab::load("DefaultMoreGames/Prefab/" + item.Anim);
}

/// Moves and scales a node at once.
Sequence fly(Node& node, Vec2 position, float scale, float delay, float seconds) {
    // Both tweens sit at the same offset and run side by side, so the whole takes `delay` plus
    // `seconds`: 0.1 + 0.5 = 0.6 seconds for a turn.
    return tween::sequence(node)
        .insert(delay, tween::localMove(node, position, seconds))
        .insert(delay, tween::scale(node, scale, seconds));
}

} // namespace

void CrossPromotionManager::onStart() {
    // Must be read before `LoadWall` moves the panel onto its button, as this is where each
    // opening flies to.
    ViewPos = CrossPromotionView->position;
    LoadWall();
}

void CrossPromotionManager::LoadWall() {
    CrossPromotionView->setActive(false);
    CrossPromotionView->scale = Vec2(0);
    CrossPromotionView->setWorldPosition(BtnGame->node().worldPosition());

    // An invalid list becomes an empty one here, and so ends with the button hidden.
    const MoreGame moregame = GetMoreGameDetails().value_or(MoreGame());
    const int wanted = moregame.CrossPromotionConfig.value_or(CrossPromotionConfig()).NumberOfShownItems;
    _itemPromotionalWalls.clear();
    // Only games with a usable character count towards the limit: with 3 wanted and the second of
    // five lacking one, the first, third and fourth are taken. Once the limit is reached, no
    // further characters are loaded.
    for (const ItemPromotionalWall& game : moregame.ItemPromotionalWalls)
        if (std::ssize(_itemPromotionalWalls) < wanted && hasCharacter(game)) _itemPromotionalWalls.push_back(game);
    BtnGame->node().setActive(!_itemPromotionalWalls.empty());
    if (_itemPromotionalWalls.empty()) return;

    BtnClose->onClick.add(this, &CrossPromotionManager::CloseView);
    BtnGame->onClick.add(this, &CrossPromotionManager::OpenView);
    BtnNext->onClick.add(this, &CrossPromotionManager::NextGame);
    BtnPrev->onClick.add(this, &CrossPromotionManager::PrevGame);
    // Comes before `OpenView`, because the end of the opening plays the action on the character
    // set here.
    showGame(0);
    OpenView();
}

bool CrossPromotionManager::hasCharacter(const ItemPromotionalWall& item) {
    if (_isLoadDefault) return bool(builtInCharacter(item));
    const RigPtr rig = downloaded_.load(downloadFolder(), item.Anim);
    // Both clips are required: idle is what a character starts with, and the end of the action is
    // what turns the carousel.
    return rig && ClipPlayer(rig).hasClip(_animIdle) && ClipPlayer(rig).hasClip(_animAction);
}

Node& CrossPromotionManager::InstantiateAnim(const ItemPromotionalWall& item) {
    return animPrefab.instantiate(*AnimView, [&](Node& holder) {
        holder.name = item.Name;
        holder.add<SkeletonGraphic>(downloaded_.load(downloadFolder(), item.Anim)).play(_animIdle, true);
    });
}

Node& CrossPromotionManager::showGame(int index) {
    const ItemPromotionalWall& game = _itemPromotionalWalls.at(index);
    Node& character = _isLoadDefault ? builtInCharacter(game).instantiate(*AnimView) : InstantiateAnim(game);
    _currSkeletonGraphic = character.getInChildren<SkeletonGraphic>();
    HandleShowGame(game.Name);
    UpdateButtonLitener(game.Name, game.DownloadLink);
    return character;
}

void CrossPromotionManager::OpenView() {
    // The panel stays active until its closing flight has ended, so a tap on `BtnGame` during that
    // flight does nothing.
    if (CrossPromotionView->isActive() || _itemPromotionalWalls.empty()) return;
    beginMove();
    CrossPromotionView->setActive(true);
    fly(*CrossPromotionView, ViewPos, 1, 0, panelSeconds).onComplete(this, &CrossPromotionManager::endMove);
}

void CrossPromotionManager::CloseView() {
    beginMove();
    // The tween works on local positions, so the button's world position is converted into the
    // space of the panel's parent.
    const Vec2 button = CrossPromotionView->parent()->toWorld().inverse().point(BtnGame->node().worldPosition());
    // `endMove` is left out on purpose of the state it sets: the panel is not at rest, and its
    // buttons stay locked until the next opening has arrived.
    fly(*CrossPromotionView, button, 0, 0, panelSeconds).onComplete(this, [this] {
        CrossPromotionView->setActive(false);
        _currSkeletonGraphic->clearTrack(actionTrack);
        _currSkeletonGraphic->play(_animIdle, true);
    });
}

void CrossPromotionManager::NextGame() {
    // Wraps at the end: with 3 games, 2 is followed by 0. A single game is followed by itself, as
    // a new character.
    if (++_currentAnimIndex >= std::ssize(_itemPromotionalWalls)) _currentAnimIndex = 0;
    InitAnim(_currentAnimIndex, false);
}

void CrossPromotionManager::PrevGame() {
    // The size is cast to int before the subtraction, and going back from 0 with 3 games gives 2.
    if (--_currentAnimIndex < 0) _currentAnimIndex = int(_itemPromotionalWalls.size()) - 1;
    InitAnim(_currentAnimIndex, true);
}

void CrossPromotionManager::InitAnim(int index, bool reverse) {
    beginMove();
    // Taken before `showGame` adds the new character, so that `old` is the outgoing one.
    const std::vector<Node*> shown = AnimView->children();
    if (shown.size() > 1)
        for (Node* child : shown) child->destroy();
    const Ref<Node> old = shown.empty() ? nullptr : shown.front();

    Node& character = showGame(index);
    // The character's own resting place has to be kept before it is moved to its starting point,
    // since the flight ends there.
    const Vec2 place = character.position;
    character.setWorldPosition((reverse ? NextPos : PrevPos)->worldPosition());
    character.scale = Vec2(0);
    // The old character goes only when the new one has arrived, so the panel is not empty during
    // the turn.
    fly(character, place, 1, slideDelay, slideSeconds).onComplete(this, [this, old] {
        if (old) old->destroy();
        endMove();
    });
}

void CrossPromotionManager::beginMove() {
    // An action that completes from here on finds the flag false and does not turn the carousel;
    // the `endMove` of the running turn starts the next action.
    isAtRest_ = false;
    Utils::DisableButtons({BtnNext, BtnPrev, BtnClose});
}

void CrossPromotionManager::endMove() {
    isAtRest_ = true;
    Utils::EnableButtons({BtnNext, BtnPrev, BtnClose});
    // A character that is being replaced, or whose panel is closing, must not turn the carousel once more.
    _currSkeletonGraphic->play(_animAction, true, actionTrack).completed.add(this, [this] {
        if (isAtRest_) NextGame();
    });
}

} // namespace nursery::com::zandle::utils::crosspromotion
