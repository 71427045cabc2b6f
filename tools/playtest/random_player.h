#pragma once

#include <random>

#include "playtest/playtest.h"

namespace nursery {

/// A small child: taps everything, drags anything anywhere, rests a second finger on the glass and walks away.
/// It has dice of its own, so that it does not disturb the game's.
class RandomPlayer {
public:
    RandomPlayer(Playtest& game, unsigned seed) : game_(game), dice_(seed) {}

    /// Out of 100 times that it eyes a button that leaves the scene, how often it presses it.
    int restlessness = 4;
    /// Advances the game by a frame; a benchmark puts its stopwatch around it.
    std::function<void()> step = [this] { game_.step(); };

    /// Makes one gesture and pauses a little.
    void act();

    /// Presses buttons, the ways out first, until another scene is open. False if two minutes do not get it there.
    bool findWayOut();

private:
    bool chance(int percent) { return int(dice_() % 100) < percent; }
    float between(float low, float high) { return low + (high - low) * float(dice_() % 1000) / 1000; }
    Vec2 anywhere();
    /// Mostly a spot on some target, sometimes anywhere.
    Vec2 aim();

    void wait(float seconds);
    void hold(Vec2 pixel, float seconds);
    void glide(Vec2 from, Vec2 to, int frames);
    void drag();
    /// Does to a held finger what a palm, a phone call or a parent would.
    void disturb();

    Playtest& game_;
    std::mt19937 dice_;
};

} // namespace nursery
