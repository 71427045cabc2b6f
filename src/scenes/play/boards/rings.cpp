/*
 * Lays out the ring tower: loose rings on mats, and on the tower a switched-off picture of each
 * ring in its final place. One pass of the loop makes both for an id and adds the ring's data, so
 * the lists run in id order. The hint looks for the loose ring that is due and points from it to
 * the tower.
 */
#include <fmt/core.h>

#include "play/boards/ring_tower_control.h"
#include "scenes/play/boards/board_parts.h"
#include "scenes/play/boards/boards.h"

namespace nursery {
namespace {

using namespace boards;
using namespace Nuvo;

const Vec2 towerFoot = px(836, 528);

// Gives no move when none of the loose rings has the current id.
std::optional<IdleHint::Move> suggestRing(const RingTowerControl& board) {
    for (const auto& ring : board.ringDrag)
        if (ring->id == board.currentRing)
            return IdleHint::Move{ring->node().worldPosition(), towerFoot + pxOffset(0, -180)};
    return {};
}

} // namespace

void buildRingBoard(Node& node) {
    auto [control, content] = makeBoard<RingTowerControl>(node, "PlayRoom/tower");
    control.anim->on("GoodJob", {&control, &RingTowerControl::GoodJob});
    // Behind the tower, so that the ring is seen to land.
    control.effectCorrect =
        effects::stars(node, {.at = towerFoot + pxOffset(0, -220), .order = Backing, .scale = 1.5f});
    addSprite(content, "circus", "Rings/circus", pictureCentre, Backing - 1);

    Node& tower = addSprite(content, "tower", "Rings/tower", towerFoot, Backing + 1).node();
    tower.scale = Vec2(1.18f);
    // On the same layer as the pieces and with a collider, so that raycasts through the board's
    // layerItem can find the tower too.
    tower.layer = boardLayer;
    tower.add<Collider>(Shape::box(pxSize(560, 560), pxOffset(0, -300)));
    // Order 39 keeps the star over the rings and poles as long as the ids end at 7, whose pole has
    // order 37.
    addSprite(tower, "star", "Rings/star", pxOffset(0, -312), Tray - 1).node().setActive(false);

    for (int id = 0; id < control.maxRing; ++id) {
        // Each ring has its own length of pole above it, which the next ring covers.
        const float height = 64.0f + 56 * float(id);
        // Two orders for each ring, its own and its pole's: ring 0 has 22 and 23, ring 1 has 24
        // and 25, and so covers the pole below it.
        const int order = Placed + 2 * id;
        // The node's name counts from 1 but its sprite from 0: the node on1 shows Rings/on0.
        Node& on =
            addSprite(tower, fmt::format("on{}", id + 1), fmt::format("Rings/on{}", id), pxOffset(0, -height), order)
                .node();
        // Being a child of the ring's picture, the pole appears and goes with it.
        addSprite(on, "pole", "Rings/pole", pxOffset(0, -24), order + 1).node().scale.y = 0.3f;
        on.setActive(false);

        const Vec2 place = px(147.0f + 260 * float(id), 660);
        addSprite(content, "mat", "Rings/mat", place + pxOffset(0, 18), Backing);
        control.dataRings.push_back({id, Sprite::load(fmt::format("Rings/ring{}", id))});
        control.ringDrag.emplace_back(
            addPiece<RingItem>(content, fmt::format("ring {}", id), place, Shape::box(pxSize(244, 170)), Loose));
        beckon(*control.ringDrag.back(), id);
    }
    addBoardHint(node, [&control = control] { return suggestRing(control); });
}

} // namespace nursery
