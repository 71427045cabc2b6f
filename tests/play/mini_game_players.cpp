/*
 * Plays the mini games by turning what the live components show, such as world positions, sprites
 * and velocities, into finger drags in pixels. For each game a finder looks for one drag that
 * would score now and returns nothing if there is none. The game number picks the finder, and two
 * loops, one slow and one perfect, ask again until the game is over. The last player works
 * differently: it steers by the rectangles of targets on the screen and predicts nothing.
 */
#include "mini_game_players.h"

#include "engine/scene/time.h"
#include "play/mini_games/candy/basket.h"
#include "play/mini_games/candy/candy_bullet.h"
#include "play/mini_games/conveyor/mini_game_scene3.h"
#include "play/mini_games/stations/item_mini_game1.h"
#include "play/shared/item_number.h"

namespace nursery {

auto MiniGamePlayers::deliverBaby() -> std::optional<Move> {
    for (const auto* baby : allOnStage<MiniGame1::BabyQuest>())
        for (const auto* station : allOnStage<MiniGame1::ItemMiniGame1>())
            if (baby->isReady && !station->isPlaying && baby->imgIconQuest->sprite.name() == station->node().name)
                return Move{pixelOf(baby->node().worldPosition()), pixelOf(station->node().worldPosition())};
    return {};
}

/// To where the next candy that can still be reached will come down.
auto MiniGamePlayers::catchCandy(float notSoonerThan) -> std::optional<Move> {
    const Vec2 basket = the<MiniGame2::Basket>().node().worldPosition();
    std::optional<Move> move;
    float soonest = 100;
    for (const auto* candy : allOnStage<CandyBullet>()) {
        const Vec2 at = candy->node().worldPosition(), speed = candy->rib->velocity;
        const float gravity = -physics::gravity.y * candy->rib->gravityScale;
        // The later root of at.y + speed.y * t - gravity * t * t / 2 = basket.y, which is the way
        // down. A candy at rest 4.9 above the basket with gravity 9.8 gives sqrt(96.04) / 9.8, so
        // 1 second.
        const float time = (speed.y + std::sqrt(speed.y * speed.y + 2 * gravity * (at.y - basket.y))) / gravity;
        // A candy too far below the basket to reach its height makes the root NaN. Both
        // comparisons are then false, so the negated form skips it, where a plain "too soon or too
        // late" test would let it through.
        if (!(time >= notSoonerThan && time < soonest)) continue;
        soonest = time;
        move = {pixelOf(basket), pixelOf({at.x + speed.x * time, basket.y})};
    }
    return move;
}

auto MiniGamePlayers::sortToy() -> std::optional<Move> {
    for (const auto* toy : allOnStage<MiniGame3::ItemMiniGame3>()) {
        const Vec2 at = toy->node().worldPosition();
        const bool isInSightOnTheBelt = std::abs(at.x) < 1 && at.y < 2 && at.y > -3.4f;
        for (const auto* basket : allOnStage<MiniGame3::Basket>())
            if (isInSightOnTheBelt && basket->render->sprite.path == toy->render->sprite.path)
                return Move{pixelOf(at), pixelOf(basket->node().worldPosition())};
    }
    return {};
}

auto MiniGamePlayers::matchShadow() -> std::optional<Move> {
    const auto pictures = allOnStage<Nuvo::ItemNumber>();
    for (const auto* piece : pictures)
        for (const auto* shadow : pictures)
            if (piece->isDrag && !shadow->isDrag && piece->render->sprite.name() == shadow->render->sprite.name())
                return Move{pixelOf(piece->node().worldPosition()), pixelOf(shadow->node().worldPosition())};
    return {};
}

auto MiniGamePlayers::goodMove(int game) -> std::optional<Move> {
    return game == 1 ? deliverBaby() : game == 2 ? catchCandy(0.6f) : game == 3 ? sortToy() : matchShadow();
}

void MiniGamePlayers::make(Move move) {
    drag(move.from, move.to, 0.2f);
}

void MiniGamePlayers::playSlowly(int game) {
    // The misses are tries 2, 6, 10 and so on. A try that finds no move counts too.
    for (int tries = 1; running().isPlaying(); ++tries) {
        // Taken before the drag, so the time the drag needs is part of the three seconds.
        const double next = gameTime::now() + 3;
        if (auto move = goodMove(game)) {
            // The lower left corner is no goal in any game, and no candy lands there.
            if (tries % 4 == 2) move->to = pixelOf({-6.2f, -3.4f});
            make(*move);
        }
        waitUntil([&] { return gameTime::now() >= next || !running().isPlaying(); });
    }
}

void MiniGamePlayers::playFlawlessly(int game, int untilScore) {
    const auto goesOn = [&] { return running().isPlaying() && running().currentScore < untilScore; };
    if (game == 2) {
        // The finger stays down for the whole game and only slides, so this branch must release it
        // at the end.
        press("basket");
        while (goesOn())
            if (const auto move = catchCandy(0))
                moveTo(move->to, 0.1f);
            else
                wait(0.1f);
        return release();
    }
    while (goesOn()) {
        if (const auto move = goodMove(game)) make(*move);
        wait(0.25f);
    }
}

void MiniGamePlayers::followTheCandies() {
    press("basket");
    while (running().isPlaying()) {
        // Pixel y grows downwards here: a candy is above the basket while its bottom edge has the
        // smaller y, and the lowest candy has the largest.
        const Rect basket = waitFor("basket").rect;
        std::optional<Vec2> lowest;
        for (const Target& candy : targets("candy"))
            if (candy.rect.max.y < basket.min.y && (!lowest || candy.rect.max.y > lowest->y))
                lowest = Vec2(candy.rect.centre().x, candy.rect.max.y);
        if (lowest)
            moveTo(Vec2(lowest->x, basket.centre().y), 0.25f);
        else
            wait(0.25f);
    }
    release();
}

} // namespace nursery
