/*
 * Sets up a matching game with nine shadows in two rows and four draggable pieces beneath them.
 * Shadows and pieces both come from addPicture, begin without a picture and share one layer, so
 * game.layerItem covers both; they differ in draw order, area and drag settings. The game receives
 * both lists, and the idle hint searches them again at each call for a pair with equal ids.
 */
#include "play/mini_games/shadows/mini_game_scene4.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "scenes/play/matching_hint.h"
#include "scenes/play/mini_games/frame.h"
#include "scenes/play/mini_games/mini_games.h"

namespace nursery::MiniGame {
namespace {

using MiniGame4::MiniGameScene4;
using Nuvo::ItemNumber;

ItemNumber& addPicture(Node& root, std::string name, Vec2 position, int order, Shape area) {
    SpriteRenderer& picture = addSprite(root, std::move(name), {}, position, order);
    picture.node().layer = carriedLayer;
    auto& item = picture.node().add<ItemNumber>();
    item.render = picture;
    item.box = picture.node().add<Collider>(std::move(area));
    return item;
}

/// Its area reaches up, for the child who puts the finger on the shadow and so holds the piece above it.
ItemNumber& addShadow(Node& root, Vec2 position) {
    return addPicture(root, "shadow", position, 1, Shape::box(pxSize(190, 190), pxOffset(0, -12)));
}

ItemNumber& addPiece(Node& root, Vec2 position) {
    ItemNumber& piece = addPicture(root, "piece", position, 5, Shape::box(pxSize(220, 220)));
    piece.isDrag = true;
    // At 0.9 the 220 px box is 198 px wide and fits the 210 px between columns; at full size
    // neighbours would overlap by 10 px.
    piece.scaleStart = Vec2(0.9f);
    piece.scaleDrag = Vec2(1.05f);
    return piece;
}

} // namespace

void buildShadows(Node& root) {
    addCamera(root);
    addBackground(root, "MiniGame4/theatre");

    auto& game = root.addChild("MiniGameScene4").add<MiniGameScene4>();
    game.nameScene = "MiniGame4";
    // Equals the number of shadows, 5 + 4.
    game.scoreToWin = 9;
    game.durationGame = 90;
    game.layerItem = layerMask(carriedLayer);
    game.offsetMouse = pxOffset(0, -45);

    // The areas meet without overlapping: 190 px wide at steps of 190, and from 107 to 297 px in
    // height here, from 299 to 489 px in the next row.
    for (const float x : {287, 477, 667, 857, 1047}) game.itemShadow.emplace_back(addShadow(root, px(x, 214)));
    for (const float x : {352, 562, 772, 982}) game.itemShadow.emplace_back(addShadow(root, px(x, 406)));
    for (const float x : {352, 562, 772, 982}) game.itemDrag.emplace_back(addPiece(root, px(x, 626)));
    game.effectCorrect = effects::sparkleBurst(root, {.scale = 1.3f});
    game.effectDoneAll = overUi(effects::fireworks(root, {.at = {0, 1.2f}, .scale = 1.3f}));

    using enum Config::BABY_TYPE;
    addBaby(root, {.type = boy_1y, .at = px(130, 716), .scale = 0.8f, .clip = "mini/watch_right", .hasShadow = true});
    addBaby(root, {.type = girl_3y, .at = px(1204, 716), .scale = 0.8f, .clip = "mini/watch_left", .hasShadow = true});

    addIdleHint(root, game, [&game] { return suggestMatch(game.itemDrag, game.itemShadow); });
    addFrame(game, addCanvas(root).add<UIControlBase>(), Score::Hidden);
}

} // namespace nursery::MiniGame
