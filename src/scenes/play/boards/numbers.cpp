/*
 * Sets up a board with ten numbered places in the picture and four pieces to drag in the tray. The
 * control receives the numbers' names and sprites, the places and the pieces in lists of its own,
 * and the hint reads the last two whenever it looks for a match.
 */
#include <fmt/core.h>

#include "play/boards/connect_number_control.h"
#include "scenes/play/boards/board_parts.h"
#include "scenes/play/boards/boards.h"
#include "scenes/play/matching_hint.h"

namespace nursery {

using namespace boards;
using namespace Nuvo;

void buildNumberBoard(Node& node) {
    auto [control, content] = makeBoard<ConnectNumberControl>(node);
    // The places lie in two rows, so a piece stays near the finger.
    control.offsetMouse = {0, 0.4f};
    control.effectCorrect = effects::sparkleBurst(node, {.scale = 1.3f});
    addSprite(content, "board", "Numbers/board", pictureCentre, Backing);
    for (int i = 0; i < 10; ++i) {
        const std::string name = std::to_string(i + 1);
        control.dataNumber.push_back({name, Sprite::load("Numbers/" + name)});
        // Five columns and two rows around the picture's middle: number 1 lies 372 pixels left and
        // 140 up, number 8 straight below by 88.
        const Vec2 hollow = pictureCentre + pxOffset(186.0f * (i % 5 - 2), i < 5 ? -140 : 88);
        auto& place = addPiece<ItemNumber>(content, "place " + name, hollow,
                                           Shape::box(pxSize(186, 228), pxOffset(0, 10)), Placed);
        place.id = name;
        control.itemShadow.emplace_back(place);
    }

    Node& tray = addTray(content);
    for (int slot = 0; slot < 4; ++slot) {
        // Unlike a place, a tray piece gets neither a picture nor an id here.
        auto& piece = addPiece<ItemNumber>(tray, fmt::format("number {}", slot), trayWell(slot),
                                           Shape::box(pxSize(190, 180)), Loose);
        piece.isDrag = true;
        piece.scaleStart = Vec2(1.18f);
        piece.scaleDrag = Vec2(1.3f);
        control.itemDrag.emplace_back(piece);
    }
    // The capture binds to the component itself, not to the local pair, so it still holds after
    // this function returns.
    addBoardHint(node, [&control = control] { return suggestMatch(control.itemDrag, control.itemShadow); });
}

} // namespace nursery
