/*
 * Sets up the train board: three trains behind a masked window, and a tray with four pieces to
 * drag. A table gives each train its loads and wagon colours; addTrain turns a row of it into
 * nodes and also fills that train's entry in the control's data. Trains and data are added in
 * step, so one index serves both, and within a train the wagon's id is its position in the lists.
 * The hint relies on that to lead from a piece to its wagon.
 */
#include <fmt/core.h>

#include "engine/graphics/sprite_mask.h"
#include "play/boards/train_control.h"
#include "scenes/play/boards/board_parts.h"
#include "scenes/play/boards/boards.h"

namespace nursery {
namespace {

using namespace boards;
using namespace Nuvo;

/// One of the three trains, and what it carries.
struct TrainLook {
    // Both arrays are indexed by the wagon's id, counted from the engine backwards.
    std::array<const char*, 4> loads;
    std::array<std::uint32_t, 4> paints;
};

constexpr TrainLook trainLooks[] = {
    {{"elephant", "giraffe", "bunny", "turtle"}, {0xffd84d, 0x7fd98a, 0xb9a2f2, 0xff9f55}},
    {{"apple", "banana", "pineapple", "cherries"}, {0x5cc4ee, 0xb9a2f2, 0xff7d8a, 0xffd84d}},
    {{"duck", "rocket", "boat", "star"}, {0xff7d8a, 0x7fd98a, 0xff9f55, 0xffd84d}},
};

/// Its origin is on the rails just behind its nose, so that it comes round from beyond the picture's edge.
TrainItem& addTrain(Node& window, int index, DataTrains& loads) {
    const TrainLook& look = trainLooks[index];
    Node& node = window.addChild(fmt::format("train {}", index), px(404, 436));
    auto& train = node.add<TrainItem>();
    train.offsetX = 7.5f;
    // The turning wheels of the engine and the wagons hang below this one node, so they can be
    // reached together.
    train.wheel = node.addChild("wheels");
    const auto addTurningWheel = [&](float x) {
        addSprite(*train.wheel, "wheel", "Train/wheel", pxOffset(x, -25), Trim + 1);
    };

    constexpr float engineX = 88;
    addSprite(node, "engine", fmt::format("Train/engine{}", index), pxOffset(engineX, 0), Trim);
    for (const float x : {-53, 9, 74}) addTurningWheel(engineX + x);
    for (int id = 0; id < 4; ++id) {
        // Wagon 0 stands 291 pixels behind the origin and wagon 3 at 816.
        const float x = 291.0f + 175 * id;
        addSprite(node, "wagon", "Train/wagon", pxOffset(x, 0), Placed).color = Color::hex(look.paints[id]);
        // Each place has two wheels, a resting one and a turning one that is drawn one order
        // higher and covers it.
        for (const float wheelX : {x - 40, x + 40}) {
            addSprite(node, "resting wheel", "Train/wheel", pxOffset(wheelX, -25), Trim);
            addTurningWheel(wheelX);
        }
        // The area is as wide as the step between wagons, 175 pixels, so neighbouring areas meet
        // without overlapping.
        auto& load =
            addPiece<TrainItemPeace>(node, fmt::format("wagon {}", id), pxOffset(x, -154), Shape::box(pxSize(175, 400)),
                                     Fittings, std::string("Train/") + look.loads[id]);
        load.id = id;
        load.veil = addSprite(load.node(), "veil", std::string("Train/shadow/") + look.loads[id], {}, Fittings);
        train.peaces.emplace_back(load);
        // Takes the sprite from the load just built, so the data and the wagon show the same
        // picture.
        loads.dataTrains.push_back({id, load.render->sprite});
    }

    ParticleSystem& smoke =
        effects::puff(node, {.at = pxOffset(engineX - 60, -212), .order = Trim, .playOnEnable = true});
    // The assignment replaces the settings as a whole, and what is not named falls back to its
    // default. The effect's own sprites are therefore carried over; they are read before the old
    // settings are overwritten.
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
    // Has to come after the last picture and the smoke are added, since a renderer added later
    // would not be limited to the window's mask.
    for (Renderer* renderer : node.getAllInChildren<Renderer>()) renderer->insideMasks = true;
    node.setActive(false);
    return train;
}

std::optional<IdleHint::Move> suggestLoad(const TrainControl& board) {
    // Takes the first tray piece that has a picture and passes over those without one. Its id is
    // used as an index into the current train's wagons, so it has to be from 0 to 3.
    for (const auto& piece : board.trainItemPeacesDrag)
        if (piece->render->sprite)
            return IdleHint::Move{piece->node().worldPosition(),
                                  board.trains[board.currentTrain]->peaces[piece->id]->node().worldPosition()};
    return {};
}

} // namespace

void buildTrainBoard(Node& node) {
    auto [control, content] = makeBoard<TrainControl>(node);
    control.effectCorrect = effects::sparkleBurst(node, {.scale = 1.3f});
    addSprite(content, "land", "Train/land", pictureCentre, Backing);
    Node& window = content.addChild("window");
    // The mask is a sibling of the trains, so it stays in place while they move through the
    // window.
    window.addChild("mask", pictureCentre).add<SpriteMask>(Sprite::load("Train/window"));
    // The new data entry is filled during the call and its reference is not kept, so adding
    // further entries does no harm.
    for (int index = 0; index < std::ssize(trainLooks); ++index)
        control.trains.emplace_back(addTrain(window, index, control.dataTrains.emplace_back()));

    control.bgDrag = addTray(content, TrainControl::trayPosition);
    // The pieces are children of the tray and move with it.
    for (int slot = 0; slot < 4; ++slot) {
        auto& piece = addPiece<TrainItemPeace>(*control.bgDrag, fmt::format("load {}", slot), trayWell(slot),
                                               Shape::box(pxSize(222, 210)), Loose);
        piece.isDrag = true;
        beckon(piece, slot);
        control.trainItemPeacesDrag.emplace_back(piece);
    }
    addBoardHint(node, [&control = control] { return suggestLoad(control); });
}

} // namespace nursery
