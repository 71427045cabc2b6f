#pragma once

#include "engine/physics/physics.h"
#include "play/room/play_in_site_mini_game_base.h"
#include "play/shared/idle_hint.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/world.h"

/// What the builders of the four boards share.
namespace nursery::boards {

inline constexpr int boardLayer = 9;

/// Back to front, in front of the room's table.
enum Order { Backing = 20, Fittings, Placed, Trim, Tray = 40, Loose };

/// The middle of a board's framed picture.
inline const Vec2 pictureCentre = px(836, 266);

/// A board, and the node below it that its animator slides in and out.
template <class Board>
struct BoardParts {
    Board& board;
    Node& content;
};

template <class Board>
BoardParts<Board> makeBoard(Node& node, const char* animator = "PlayRoom/board") {
    node.setActive(false);
    Board& board = node.add<Board>();
    board.layerItem = layerMask(boardLayer);
    board.effWin = effects::confetti(node, {.at = px(760, 420)});
    board.anim = node.add<Animator>(animator);
    board.anim->on("OnEventEndGame", {&board, &Nuvo::PlayInSiteMiniGameBase::OnEventEndGame});
    return {board, node.addChild("content")};
}

/// Something that the board's raycasts find, with a picture that may be set later.
template <class Piece>
Piece& addPiece(Node& parent, std::string name, Vec2 position, Shape area, int order, std::string_view sprite = {}) {
    SpriteRenderer& picture = addSprite(parent, std::move(name), sprite, position, order);
    Node& node = picture.node();
    node.layer = boardLayer;
    Piece& piece = node.add<Piece>();
    piece.render = picture;
    [[maybe_unused]] Collider& box = node.add<Collider>(std::move(area));
    if constexpr (requires { piece.box; }) piece.box = box;
    return piece;
}

/// The tray below the picture, which has four wells. It lies at `position` in a holder of its own.
Node& addTray(Node& content, Vec2 position = Vec2(0));
Vec2 trayWell(int index);

/// Has a piece that waits to be dragged swell gently, a little after its neighbour.
void beckon(Component& piece, int place);

/// A hand that shows the next move to a child who hesitates.
void addBoardHint(Node& board, std::function<std::optional<IdleHint::Move>()> suggest);

} // namespace nursery::boards
