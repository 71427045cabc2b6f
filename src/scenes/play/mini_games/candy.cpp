/*
 * Puts together a game in which a cannon shoots candies over a meadow and a movable basket catches
 * them. buildCandy hands a MiniGameScene2 what it runs on: a candy prefab that carries its own
 * burst prefab, the pictures, the muzzle with the range of aim, and the basket. The canvas comes
 * last, and the score's picture can be looked up only once addFrame has made it.
 */
#include "foundations/sound/auto_play_sound.h"
#include "foundations/utils/auto_destroy.h"
#include "play/mini_games/candy/basket.h"
#include "play/mini_games/candy/candy_bullet.h"
#include "play/mini_games/candy/mini_game_scene2.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "scenes/play/mini_games/frame.h"
#include "scenes/play/mini_games/mini_games.h"

namespace nursery::MiniGame {
namespace {

using namespace MiniGame2;

/// Candies float down, so that a small child has two seconds to get under one. They fly that much further than aimed.
constexpr float candyGravity = 0.35f;

void buildBurst(Node& node) {
    node.add<ParticleSystem>(ParticleSettings{.bursts = {{7}},
                                              .duration = 0.1f,
                                              .lifetime = {0.5f, 0.7f},
                                              .speed = {2.5f, 4},
                                              .direction = {30, 150},
                                              .gravity = 10,
                                              .size = {0.4f, 0.55f},
                                              .sizeOverLife = {1, 1, 1, 0},
                                              .spin = {-400, 400}})
        .sortingOrder = 8;
    effects::puff(node, {.order = 7, .scale = 0.6f, .playOnEnable = true});
    node.add<AutoPlaySound>(Clip::load("Sounds/MiniGame2/MiniGame2_out"));
    // The node outlives its particles: 0.1 of emission plus a lifetime of at most 0.7 makes 0.8,
    // below 1. Longer lifetimes need a later removal, or the last particles vanish in mid-flight.
    node.add<Nuvo::AutoDestroy>(1);
}

Prefab candyPrefab() {
    // The burst prefab is made once and captured by value, so the builder still has it after
    // candyPrefab returns.
    return Prefab("candy", [burst = Prefab("burst", buildBurst)](Node& node) {
        auto& candy = node.add<CandyBullet>();
        candy.render = addSprite(node, "picture", {}, {}, 2);
        candy.rib = node.add<RigidBody>(RigidBody::Type::Dynamic);
        candy.rib->gravityScale = candyGravity;
        candy.effectExplode = burst;
        node.add<Collider>(Shape::circle(0.38f)).isTrigger = false;
    });
}

void buildFlyingStar(Node& node) {
    addSprite(node, "star", "MiniGame2/star", {}, {sorting::ui, 1});
    node.add<Nuvo::AutoDestroy>(1);
}

/// No candy is aimed where it stands, so that none is caught without a touch.
Node& addBasket(Node& root) {
    Node& node = root.addChild("basket", px(400, 560));
    node.tag = "Player";
    node.add<Collider>(Shape::box(pxSize(270, 130), pxOffset(0, 75)));
    SkeletonAnimation& looks = addSkeleton(node, "looks", "MiniGame2/basket", {}, 1, "fly");
    looks.node().scale = Vec2(1.32f);
    looks.splitAt("body", 5);

    auto& basket = node.add<Basket>();
    basket.eff = effects::sparkleBurst(node, {.scale = 1.4f});
    basket.effectEat = Prefab("flying star", buildFlyingStar);
    // The gulp runs once on track 1, over the "fly" given above, so flying needs no restart. The
    // zero mix makes it start at once instead of blending in behind the catch.
    basket.onEat.add(&looks, [&looks] { looks.play("gulp", false, 1).mixDuration = 0; });
    return node;
}

} // namespace

void buildCandy(Node& root) {
    addCamera(root);
    addBackground(root, "MiniGame2/land");
    addSkeleton(root, "sky", "MiniGame2/sky", px(667, 375), 0, "drift");
    // Its top edge is at 820 - 100 = 720 px, just under the basket's box, which ends at 560 + 75 +
    // 65 = 700 px.
    addZone(root, "ground", px(667, 820), pxSize(2400, 200), "Item").isTrigger = false;

    auto& game = root.addChild("MiniGameScene2").add<MiniGameScene2>();
    game.nameScene = "MiniGame2";
    game.scoreToWin = 12;
    game.durationGame = 75;
    game.fireRate = 1.2f;
    game.candyBullet = candyPrefab();
    game.dataCandy = Sprite::loadFolder("MiniGame2/candies");

    Node& gunner = addMarker(root, "gunner", px(100, 422));
    for (const auto type : {Config::BABY_TYPE::boy_1y, Config::BABY_TYPE::girl_3y})
        addBaby(gunner, {.type = type, .scale = 0.74f, .sortingOrder = 4, .clip = "mini/watch_right"});
    // Comes after the loop, because only children present at the call are hidden and listed for
    // the draw.
    showOneChild(gunner);

    game.animCannon = addSkeleton(root, "cannon", "MiniGame2/cannon", px(286, 424), 3);
    game.idleAnim = "idle";
    game.gunAnim = "shoot";
    game.gunPos = addMarker(root, "muzzle", px(386, 262));
    game.effShot = effects::puff(*game.gunPos, {.at = pxOffset(34, -20), .order = 1, .scale = 0.7f});
    effects::sparkleBurst(game.effShot->node(), {.order = 1});
    const Vec2 muzzle = game.gunPos->position;
    // From just past the cannon to the far edge of the meadow, so that the basket has somewhere to go.
    game.posTargetShotX = muzzle.x + Vec2(0.08f, 1.65f);
    // Both targets pack a lower and an upper bound into one Vec2, as the sum adds the muzzle's
    // coordinate to each component: a muzzle.x of 2 would give 2.08 to 3.65.
    game.posTargetShotY = muzzle.y + Vec2(0, 0.05f);

    game.basket = addBasket(root);
    game.speedMoveBasKet = 14;

    addIdleHint(root, game, [&game] {
        // The hand starts 90 px below the node, inside the box that spans 10 to 140 px below it.
        // It then moves level to the other side: from x 1 to 4, from x 3 to 0.5.
        const Vec2 basket = game.basket->position + pxOffset(0, 90);
        return IdleHint::Move{basket, {basket.x < 2 ? 4 : 0.5f, basket.y}};
    });
    auto& display = addCanvas(root).add<UIControl>();
    addFrame(game, display);
    display.scorePos = display.node().find("score star");
}

} // namespace nursery::MiniGame
