#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/dice.h"
#include "engine/graphics/camera.h"

namespace nursery {
class Canvas;
}

namespace nursery::Nuvo::Utils {

Vec2 GetMousePosScreen();
Vec2 GetMousePosWorld(const Camera& camera = Camera::main());

/// The UI under the pointer; a scene that polls the pointer ignores a touch while there is any.
std::vector<Node*> GetPointerOverUIObject();

/// The world position at which a node of the canvas covers a place in the world.
Vec2 WorldToUISpace(const Canvas& canvas, Vec2 world);

/// (bottom, top) and (left, right) of what the camera shows.
Vec2 GetBoundSizeVertical(const Camera& camera = Camera::main());
Vec2 GetBoundSizeHorizontal(const Camera& camera = Camera::main());

/// Draws one of `source` that is not yet in `drawn`, and notes it there; when all are drawn a new cycle begins.
int GetRandomNumber(const std::vector<int>& source, std::vector<int>& drawn);

constexpr bool IsAndroid() {
    return true;
}

/// Seconds as "mm:ss".
std::string CountDownTimer(float seconds);

/// The velocity that throws from `start`, at `angle` degrees, to `offset` right of `target`.
Vec2 BallisticVel(Vec2 target, Vec2 start, float angle, float offset = 0);

} // namespace nursery::Nuvo::Utils

namespace nursery::Nuvo::UtilsExtension {

/// A routine that waits game time and then runs the action, if there is one.
Routine Delay(float seconds, std::function<void()> action);

/// Starts that routine on a component, with whose node it ends.
RoutineHandle StartDelayMethod(Component& component, float seconds, std::function<void()> action);

template <class List>
List& Shuffle(List& list) {
    using std::swap;
    for (auto n = std::size(list); n > 1; --n) swap(list[dice::index(n)], list[n - 1]);
    return list;
}

} // namespace nursery::Nuvo::UtilsExtension

namespace nursery::zandle::RandomExtension {

/// With one weight, a percentage: 0 that often, else 1. With several: the place of the one drawn, counted from 1.
int RandomPercentage(const std::vector<float>& weights);

/// -1 or 1.
int RandomSign();

} // namespace nursery::zandle::RandomExtension
