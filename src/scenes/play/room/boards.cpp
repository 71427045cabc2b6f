/*
 * Builds the four board games of the play room as node trees: a piano, trains with loads, a ring
 * tower and a board of numbers. Each builder starts with makeBoard, which switches the node off,
 * adds the game's control and wires its effects and animator, then fills the content node below
 * with pieces. Piano keys, wagon loads and number places share their id with an entry in the
 * control's data, so both have to be numbered alike. The builders only place things and fill the
 * control's lists; the rules of play are left to the controls.
 */
#include "scenes/play/room/boards.h"

#include <fmt/core.h>

#include "engine/graphics/sprite_mask.h"
#include "play/boards/connect_number_control.h"
#include "play/boards/piano_control.h"
#include "play/boards/piano_item.h"
#include "play/boards/ring_tower_control.h"
#include "play/boards/train_control.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using namespace Nuvo;

// The control's layerItem holds this layer alone, so a piece left on another layer would not be
// found. The room's toys are on layer 8.
constexpr int boardLayer = 9;

/// Back to front, in front of the room's table.
enum Order { Backing = 20, Fittings, Placed, Trim, Tray = 40, Loose };

/// A board, and the node below it that its animator slides in and out.
template <class Board>
struct BoardParts {
    // References, so that a structured binding of the returned struct names the component and the
    // node in the tree rather than copies.
    Board& board;
    Node& content;
};

// Board has to derive from PlayInSiteMiniGameBase, whose OnEventEndGame is bound to the animator's
// event of that name.
template <class Board>
BoardParts<Board> makeBoard(Node& node, const char* animator = "PlayRoom/board") {
    node.setActive(false);
    Board& board = node.add<Board>();
    board.layerItem = layerMask(boardLayer);
    board.effWin = effects::confetti(node, {.at = px(760, 420)});
    board.effectCorrect = effects::sparkleBurst(node, {.scale = 1.3f});
    board.anim = node.add<Animator>(animator);
    board.anim->on("OnEventEndGame", {&board, &PlayInSiteMiniGameBase::OnEventEndGame});
    return {board, node.addChild("content")};
}

/// Something that the board's raycasts find, with a picture that may be set later.
template <class Piece>
Piece& addPiece(Node& parent, std::string name, Vec2 position, Shape area, int order, std::string_view sprite = {}) {
    // The picture comes first because its node is the piece's node. The tray pieces of the trains
    // and the numbers start without a sprite.
    SpriteRenderer& picture = addSprite(parent, std::move(name), sprite, position, order);
    Node& node = picture.node();
    node.layer = boardLayer;
    Piece& piece = node.add<Piece>();
    piece.render = picture;
    [[maybe_unused]] Collider& box = node.add<Collider>(std::move(area));
    // Only piece types with a box member are handed the collider. This is settled at compile time,
    // so for the others the local stays unused, hence maybe_unused.
    if constexpr (requires { piece.box; }) piece.box = box;
    return piece;
}

/// Has a piece that waits to be dragged swell gently, a little after its neighbour.
void beckon(Component& piece, int place) {
    // Pieces 0 to 3 start at 0, 0.25, 0.5 and 0.75 s, so the swell runs along the row. Yoyo plays
    // each growth of 0.7 s back again, without end.
    tween::scale(piece.node(), 1.07f, 0.7f)
        .ease(Ease::InOutSine)
        .delay(0.25f * place)
        .loops(Tween::endless, Loop::Yoyo);
}

void addPianoKeys(Node& content, PianoControl& piano) {
    constexpr std::uint32_t tints[] = {0xe6f0fa, 0xffe0f0, 0xffdcd8, 0xffecd0, 0xfffad2,
                                       0xe6fbd4, 0xd5f7e6, 0xd8f5ff, 0xdfe5ff, 0xf5e0ff};
    // Keys run from x = 163 for id 0 to 1171 for id 9. The box is as wide as the step of 112, so
    // neighbours meet without a gap. Ids 2, 6 and 9 get no black key, which leaves seven, each 56
    // pixels on, over the seam between two keys.
    for (int id = 0; id < 10; ++id) {
        const Vec2 top = px(163.0f + 112 * id, 502);
        auto& key = addPiece<PianoItem>(content, fmt::format("key {}", id), top,
                                        Shape::box(pxSize(112, 240), pxOffset(0, 110)), Fittings);
        key.id = id;
        // The pressed picture is first, the resting one second.
        key.icon = {Sprite::load("Piano/key down"), Sprite::load("Piano/key")};
        key.render->color = Color::hex(tints[id]);
        const SpriteRenderer& picture =
            addSprite(key.node(), "picture", fmt::format("Piano/tone{}", id), pxOffset(0, 134), Placed);
        piano.dataTone.push_back({id, picture.sprite});
        // No black key follows an E or a B.
        if (id % 7 != 2 && id != 6) addSprite(content, "black key", "Piano/black key", top + pxOffset(56, -2), Placed);
    }
}

/// One of the three trains, and what it carries.
struct TrainLook {
    // Both arrays are indexed by wagon: loads[2] rides on the wagon painted with paints[2].
    std::array<const char*, 4> loads;
    std::array<std::uint32_t, 4> paints;
};

// A row's position also picks its engine picture, Train/engine0 to Train/engine2, so another row
// needs another picture.
constexpr TrainLook trainLooks[] = {
    {{"elephant", "giraffe", "bunny", "turtle"}, {0xffd84d, 0x7fd98a, 0xb9a2f2, 0xff9f55}},
    {{"apple", "banana", "pineapple", "cherries"}, {0x5cc4ee, 0xb9a2f2, 0xff7d8a, 0xffd84d}},
    {{"duck", "rocket", "boat", "star"}, {0xff7d8a, 0x7fd98a, 0xff9f55, 0xffd84d}},
};

/// Its origin is on the rails just behind its nose, so that it comes round from beyond the picture's edge.
TrainItem& addTrain(Node& window, int index, DataTrains& loads) {
    const TrainLook& look = trainLooks[index];
    Node& node = window.addChild(fmt::format("train {}", index), px(436, 420));
    auto& train = node.add<TrainItem>();
    train.offsetX = 7.5f;
    train.wheel = node.addChild("wheels");
    // The wheels node gathers the wheels that turn, apart from the rest of the train, so the train
    // can reach them through this one node.
    const auto addTurningWheel = [&](float x) {
        addSprite(*train.wheel, "wheel", "Train/wheel", pxOffset(x, -22), Trim + 1);
    };

    constexpr float engineX = 76;
    addSprite(node, "engine", fmt::format("Train/engine{}", index), pxOffset(engineX, 0), Trim);
    for (const float x : {-46, 8, 64}) addTurningWheel(engineX + x);
    // Wagons stand at x = 266, 432, 598 and 764. The step equals the width of a load's box, so the
    // boxes meet edge to edge.
    for (int id = 0; id < 4; ++id) {
        const float x = 266.0f + 166 * id;
        addSprite(node, "wagon", "Train/wagon", pxOffset(x, 0), Placed).color = Color::hex(look.paints[id]);
        for (const float wheelX : {x - 40, x + 40}) {
            // Lies at the same spot as the turning wheel, one step further back.
            addSprite(node, "resting wheel", "Train/wheel", pxOffset(wheelX, -22), Trim);
            addTurningWheel(wheelX);
        }
        // Fittings is behind the wagon's Placed, so the wagon covers the foot of its load.
        auto& load =
            addPiece<TrainItemPeace>(node, fmt::format("wagon {}", id), pxOffset(x, -132), Shape::box(pxSize(166, 320)),
                                     Fittings, std::string("Train/") + look.loads[id]);
        load.id = id;
        train.peaces.emplace_back(load);
        loads.dataTrains.push_back({id, load.render->sprite});
    }

    ParticleSystem& smoke =
        effects::puff(node, {.at = pxOffset(engineX - 52, -184), .order = Trim, .playOnEnable = true});
    // Replaces all of the puff's settings but its sprites. A field that isn't named here gets its
    // default, not the puff's value.
    smoke.settings = {.sprites = smoke.settings.sprites,
                      .rate = 5,
                      .loop = true,
                      .lifetime = 1.3f,
                      .speed = {1, 1.4f},
                      .direction = {75, 95},
                      .size = {0.7f, 1},
                      .sizeOverLife = {0.3f, 0.9f, 1.2f},
                      .alphaOverLife = {1, 1, 0}};
    train.effSmoke = smoke.node();
    // Has to follow the adding of parts, since it reaches only renderers that are already below
    // the node. A part added later would not be cut off by the window's mask.
    for (Renderer* renderer : node.getAllInChildren<Renderer>()) renderer->insideMasks = true;
    node.setActive(false);
    return train;
}

/// The middle of the framed picture that the trains and the numbers share, and of the tray below it.
const Vec2 pictureCentre = px(846, 270), trayCentre = px(846, 640);

/// The place of one of a tray's four pieces.
Vec2 traySlot(int index) {
    // Centres four slots on the tray: indices 0 to 3 give x = -282, -94, 94 and 282.
    return pxOffset(188 * (float(index) - 1.5f), 0);
}

} // namespace

void buildPianoBoard(Node& node) {
    auto [piano, content] = makeBoard<PianoControl>(node);
    addSprite(content, "lid", "Piano/lid", px(940, 470), Backing - 1);
    addSprite(content, "case", "Piano/case", Vec2(0), Backing);
    addPianoKeys(content, piano);

    // Shared by the key and the hint, so that the hand points at the key.
    const Vec2 songKey = px(1010, 326);
    auto& song = addPiece<PianoItem>(content, "song key", songKey, Shape::circle(1), Fittings);
    song.id = PianoItem::songId;
    // Both states get the same picture, so pressing the song key doesn't change its look.
    song.icon.fill(Sprite::load("Piano/song"));
    piano.hand = addHintHand(content, "song hint", {songKey}).node();

    Node& canvas = addWorldCanvas(content, "bubble canvas", px(470, 150), Trim);
    canvas.scale *= 1.7f;
    const BubbleParts bubble = addThoughtBubble(canvas, "asked note", "Piano/tone0");
    piano.questTone = bubble.view;
    piano.imgTone = bubble.icon;

    piano.effSing = effects::notes(content);
    piano.effSong = effects::notes(content, {.at = px(667, 500), .scale = 1.3f, .area = {10, 0.4f}});
    piano.effSong->settings.loop = true;
}

void buildTrainBoard(Node& node) {
    auto [control, content] = makeBoard<TrainControl>(node);
    addSprite(content, "land", "Train/land", pictureCentre, Backing);
    Node& window = content.addChild("window");
    window.addChild("mask", pictureCentre).add<SpriteMask>(Sprite::load("Train/window"));
    // The new dataTrains entry is filled by addTrain before the train itself is stored, so both
    // lists follow the index of trainLooks.
    for (int index = 0; index < std::ssize(trainLooks); ++index)
        control.trains.emplace_back(addTrain(window, index, control.dataTrains.emplace_back()));

    // The holder takes up the difference: the tray's own position is exactly
    // TrainControl::trayPosition, yet it appears at trayCentre.
    Node& trayHolder = content.addChild("tray holder", trayCentre - TrainControl::trayPosition);
    control.bgDrag = addSprite(trayHolder, "tray", "PlayRoom/tray", TrainControl::trayPosition, Tray).node();
    for (int slot = 0; slot < 4; ++slot) {
        auto& piece = addPiece<TrainItemPeace>(*control.bgDrag, fmt::format("load {}", slot), traySlot(slot),
                                               Shape::box(pxSize(188, 190)), Loose);
        // Tells tray pieces from the loads on the wagons, which are of the same type but lack this
        // mark.
        piece.isDrag = true;
        beckon(piece, slot);
        control.trainItemPeacesDrag.emplace_back(piece);
    }
}

void buildRingBoard(Node& node) {
    auto [control, content] = makeBoard<RingTowerControl>(node, "PlayRoom/tower");
    // Needs the animator that makeBoard has just stored in the control.
    control.anim->on("GoodJob", {&control, &RingTowerControl::GoodJob});
    control.effectCorrect->node().position = px(790, 340);

    Node& tower = addSprite(content, "tower", "Rings/tower", px(790, 530), Backing).node();
    tower.layer = boardLayer;
    tower.add<Collider>(Shape::box(pxSize(440, 540), pxOffset(0, -280)));
    addSprite(tower, "star", "Rings/star", pxOffset(0, -318), Tray - 1).node().setActive(false);

    // Ring 0 sits 64 pixels above the tower's foot and ring 3 sits 232 above it; their nodes are
    // on1 and on4, counted from one. Each ring takes two orders, itself and its pole. Ring 8 would
    // use 37 and 38, the last pair behind the star at 39.
    for (int id = 0; id < control.maxRing; ++id) {
        // Each ring has its own length of pole above it, which the next ring covers.
        const float height = 64.0f + 56 * id;
        const std::string sprite = fmt::format("Rings/ring{}", id);
        Node& on =
            addSprite(tower, fmt::format("on{}", id + 1), sprite, pxOffset(0, -height), Fittings + 2 * id).node();
        addSprite(on, "pole", "Rings/pole", pxOffset(0, -24), Fittings + 2 * id + 1).node().scale.y = 0.3f;
        on.setActive(false);

        const Vec2 place = px(157.0f + 255 * id, 660);
        addSprite(content, "mat", "Rings/mat", place + pxOffset(0, 28), Backing);
        // The loose ring gets no sprite here; the one for its id goes into dataRings.
        control.dataRings.push_back({id, Sprite::load(sprite)});
        control.ringDrag.emplace_back(
            addPiece<RingItem>(content, fmt::format("ring {}", id), place, Shape::box(pxSize(250, 150)), Loose));
        beckon(*control.ringDrag.back(), id);
    }
}

void buildNumberBoard(Node& node) {
    auto [control, content] = makeBoard<ConnectNumberControl>(node);
    // The places lie in two rows, so a piece stays near the finger.
    control.offsetMouse = {0, 0.4f};
    addSprite(content, "board", "Numbers/board", pictureCentre, Backing);
    for (int i = 0; i < 10; ++i) {
        const std::string name = std::to_string(i + 1);
        control.dataNumber.push_back({name, Sprite::load("Numbers/" + name)});
        // Five columns by two rows: i = 7, named "8", lands in the middle column of the lower row.
        // Columns are 180 apart and rows 139 + 83 = 222, the size of the box below, so the areas
        // tile without overlapping.
        const Vec2 hollow = pictureCentre + pxOffset(180.0f * (i % 5 - 2), i < 5 ? -139 : 83);
        auto& place = addPiece<ItemNumber>(content, "place " + name, hollow,
                                           Shape::box(pxSize(180, 222), pxOffset(0, 10)), Placed);
        place.id = name;
        control.itemShadow.emplace_back(place);
    }

    Node& tray = addSprite(content, "tray", "PlayRoom/tray", trayCentre, Tray).node();
    for (int slot = 0; slot < 4; ++slot) {
        auto& piece = addPiece<ItemNumber>(tray, fmt::format("number {}", slot), traySlot(slot),
                                           Shape::box(pxSize(180, 180)), Loose);
        piece.isDrag = true;
        piece.scaleStart = Vec2(1);
        piece.scaleDrag = Vec2(1.2f);
        control.itemDrag.emplace_back(piece);
    }
}

} // namespace nursery
