/*
 * Supplies what several boards need: a tray with four wells, a swell for waiting pieces and an
 * idle hint that is wanted only while the game state is Playing.
 */
#include "scenes/play/boards/board_parts.h"

#include "engine/tween/tween.h"
#include "play/room/play_in_site_scene.h"
#include "scenes/kit/hints.h"

namespace nursery::boards {

Node& addTray(Node& content, Vec2 position) {
    // The holder makes up the difference, so the tray rests at the same spot whatever position is
    // given.
    Node& holder = content.addChild("tray holder", px(836, 636) - position);
    return addSprite(holder, "tray", "Boards/tray", position, Tray).node();
}

Vec2 trayWell(int index) {
    // Wells 0 to 3 lie at -333, -111, 111 and 333 pixels from the middle.
    return pxOffset(222 * (float(index) - 1.5f), 0);
}

void beckon(Component& piece, int place) {
    tween::scale(piece.node(), 1.07f, 0.7f)
        .ease(Ease::InOutSine)
        .delay(0.25f * place)
        .loops(Tween::endless, Loop::Yoyo);
}

void addBoardHint(Node& board, std::function<std::optional<IdleHint::Move>()> suggest) {
    auto& hint = board.add<IdleHint>();
    hint.hand = addHintHand(board, "hint");
    hint.isWanted = [] { return PlayInSiteScene::Ins->gameState == GameState::Playing; };
    hint.suggest = std::move(suggest);
}

} // namespace nursery::boards
