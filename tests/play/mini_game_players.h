#pragma once

#include "engine/scene/scenes.h"
#include "play/mini_games/frame/mini_game_base.h"
#include "support/walkthrough.h"

namespace nursery {

/// Players of the four mini games, which are numbered from 1. They look at the pictures and use the finger alone.
class MiniGamePlayers : public Walkthrough {
protected:
    /// A drag, in pixels.
    struct Move {
        Vec2 from, to;
    };

    MiniGameBase& running() { return the<MiniGameBase>(); }
    /// A drag that would score now, if there is one.
    std::optional<Move> goodMove(int game);
    void make(Move move);

    /// Acts once every three seconds, and misses one try in four, until the game ends.
    void playSlowly(int game);
    /// Makes every good move as it comes, until the game ends or has so many points.
    void playFlawlessly(int game, int untilScore = 1000);
    /// Catches candies as a small child does: holds the basket and keeps it under the lowest candy in sight, a
    /// quarter of a second behind, until the game ends.
    void followTheCandies();

private:
    std::optional<Move> deliverBaby();
    std::optional<Move> catchCandy(float notSoonerThan);
    std::optional<Move> sortToy();
    std::optional<Move> matchShadow();
};

/// Every component of a type in the open scene, on an active node.
template <class T>
std::vector<T*> allOnStage() {
    auto found = scenes::activeRoot().getAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !component->node().isActiveInTree(); });
    return found;
}

} // namespace nursery
