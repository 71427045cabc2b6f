#include "engine/tween/tween.h"
#include "play/mini_games/conveyor/mini_game_scene3.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "scenes/play/mini_games/frame.h"
#include "scenes/play/mini_games/mini_games.h"

namespace nursery::MiniGame {
namespace {

using namespace MiniGame3;

/// A picture that is repeated from the machine to below the tallest screen.
MeshRenderer& addStrip(Node& root, const std::string& name) {
    const Sprite tile = Sprite::load("MiniGame3/" + name);
    Node& node = addMarker(root, name, px(667, 0));
    const Mesh one = Mesh::of(tile);
    Mesh mesh{.texture = one.texture};
    for (int row = 0; row < 4; ++row) {
        for (const auto index : one.indices) mesh.indices.push_back(std::uint16_t(index + mesh.vertices.size()));
        for (Vertex vertex : one.vertices) {
            vertex.position.y -= tile.bounds.size().y * float(row);
            mesh.vertices.push_back(vertex);
        }
    }
    auto& strip = node.add<MeshRenderer>(std::move(mesh));
    strip.material = std::make_shared<Material>();
    return strip;
}

/// The belt speeds up and the toys do not, so they lie on slats that keep their pace.
void addSlats(Node& root, float unitsPerSecond) {
    constexpr float tileHeight = 2.6f;
    MeshRenderer& slats = addStrip(root, "slats");
    tween::field(slats, slats.material->textureOffset, {0, 1}, tileHeight / unitsPerSecond)
        .ease(Ease::Linear)
        .loops(Tween::endless);
}

MiniGameScene3::QuestBasketInfo kindOfToy(int id, const std::string& name) {
    const Sprite picture = Sprite::load("MiniGame3/toys/" + name);
    const auto build = [=](Node& node) {
        node.layer = carriedLayer;
        auto& item = node.add<ItemMiniGame3>();
        item.id = id;
        item.render = node.add<SpriteRenderer>(picture);
        item.rib = node.add<RigidBody>();
        item.grip = node.add<Collider>(Shape::box(pxSize(250, 150)));
        // Smaller than the picture, so that the toys nestle.
        item.solid = node.addChild("bulk").add<Collider>(Shape::circle(0.33f));
        item.solid->isTrigger = false;
        item.scaleInBasket = Vec2(0.72f);
    };
    return {id, picture, Prefab(name, build)};
}

/// Its node is the middle of its rim.
Basket& addBasket(Node& root, const std::string& colour, Vec2 rim) {
    Node& node = addMarker(root, "basket " + colour, rim);
    node.layer = goalLayer;
    node.add<Collider>(Shape::box(pxSize(380, 290)));
    addSprite(node, "back", "MiniGame3/basket/back", {}, 1);
    addSprite(node, "front", "MiniGame3/basket/" + colour, {}, 3);

    // The floor lies just under the rim, so that the toys stay in sight; the walls go up beyond any heap.
    addZone(node, "floor", pxOffset(0, 30), pxSize(300, 50)).isTrigger = false;
    for (const float side : {-1.0f, 1.0f})
        addZone(node, "wall", pxOffset(156 * side, -100), pxSize(40, 280)).isTrigger = false;

    auto& basket = node.add<Basket>();
    Node& plaque = addMarker(node, "plaque", pxOffset(0, 58));
    plaque.scale = Vec2(0.76f);
    basket.render = addSprite(plaque, "wanted", {}, {}, 4);
    basket.parent = node.addChild("toys");
    basket.posThrow = addMarker(node, "throw", pxOffset(0, -130));
    basket.effCorrect = effects::stars(node, {.at = pxOffset(0, -30)});
    return basket;
}

std::optional<IdleHint::Move> suggestSorting(const MiniGameScene3& game) {
    for (const ItemMiniGame3* item : game.parentItem->getAllInChildren<ItemMiniGame3>()) {
        // Where the toy will be when the hand has closed.
        const Vec2 from = item->node().worldPosition() + pxOffset(0, 50);
        if (std::abs(from.y) > 1) continue;
        for (const auto& basket : game.baskets)
            if (basket->idQuest == item->id) return IdleHint::Move{from, basket->node().worldPosition()};
    }
    return {};
}

} // namespace

void buildConveyor(Node& root) {
    addCamera(root);
    addBackground(root, "MiniGame3/workshop");
    // The baskets come first, so that they have drawn their kinds when the first toy is made.
    const std::vector<Ref<Basket>> baskets{
        addBasket(root, "green", px(348, 270)), addBasket(root, "orange", px(986, 270)),
        addBasket(root, "violet", px(348, 590)), addBasket(root, "pink", px(986, 590))};

    auto& game = root.addChild("MiniGameScene3").add<MiniGameScene3>();
    game.nameScene = "MiniGame3";
    game.scoreToWin = 10;
    game.durationGame = 75;
    game.layerItem = layerMask(carriedLayer);
    game.layerBasket = layerMask(goalLayer);
    game.baskets = baskets;
    for (const char* toy : {"duck", "car", "teddy", "ball"})
        game.questData.push_back(kindOfToy(int(game.questData.size()), toy));

    game.renderRay = addStrip(root, "belt");
    game.speedScrollRay = 0.28f;
    game.speedMoveRay = 0.13f;
    addSlats(root, 10 * game.speedMoveRay);
    game.parentItem = root.addChild("carrier");
    game.posStart = addMarker(root, "start", px(667, 50));
    game.posEnd = addMarker(root, "end", px(667, 960));
    addSkeleton(root, "machine", "MiniGame3/machine", px(667, 150), 3, "run");

    using enum Config::BABY_TYPE;
    addBaby(root, {.type = girl_3y, .at = px(96, 712), .scale = 0.7f, .sortingOrder = 1, .clip = "mini/watch_right"});
    addBaby(root, {.type = boy_3y, .at = px(1244, 712), .scale = 0.7f, .sortingOrder = 1, .clip = "mini/watch_left"});

    addIdleHint(root, game, [&game] { return suggestSorting(game); });
    addFrame(game, addCanvas(root).add<UIControlBase>());
}

} // namespace nursery::MiniGame
