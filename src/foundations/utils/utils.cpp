/*
 * Free helpers for pointer and camera positions, random draws, timer text, throws and delayed
 * actions. They keep no state of their own: GetRandomNumber remembers past draws in the caller's
 * list, and a delay runs on the component that started it.
 */
#include "foundations/utils/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"

namespace nursery::Nuvo::Utils {

Vec2 GetMousePosScreen() {
    return pointer::screenPosition();
}

Vec2 GetMousePosWorld(const Camera& camera) {
    return camera.screenToWorld(GetMousePosScreen());
}

std::vector<Node*> GetPointerOverUIObject() {
    return ui::raycast(GetMousePosScreen());
}

Vec2 WorldToUISpace(const Canvas& /*canvas*/, Vec2 world) {
    // Every canvas lies in the world, under the main camera.
    return world;
}

Vec2 GetBoundSizeVertical(const Camera& camera) {
    const Rect view = camera.view();
    return {view.min.y, view.max.y};
}

Vec2 GetBoundSizeHorizontal(const Camera& camera) {
    const Rect view = camera.view();
    return {view.min.x, view.max.x};
}

// With source {1, 2, 3} and drawn {1, 3} only 2 is left; the next call finds nothing left, clears
// `drawn` and picks from all three. Equal numbers in `source` drop out together once one is drawn.
int GetRandomNumber(const std::vector<int>& source, std::vector<int>& drawn) {
    std::vector<int> left = source;
    for (const int number : drawn) std::erase(left, number);
    if (left.empty()) {
        drawn.clear();
        left = source;
    }
    return drawn.emplace_back(dice::pick(left));
}

std::string CountDownTimer(float seconds) {
    // Rounding comes first, so that sixty seconds carry into the minutes.
    const long whole = std::lrint(std::max(seconds, 0.0f)) % 3600;
    // 59.6 becomes 60 and prints as 01:00; whole hours are dropped, so 3600 prints as 00:00.
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

Vec2 BallisticVel(Vec2 target, Vec2 start, float angle, float offset) {
    const Vec2 way = target + Vec2(offset, 0) - start;
    const float distance = std::abs(way.x);
    if (distance == 0) return Vec2(0);
    const float radians = angle * radiansPerDegree;
    // The range formula, with the height difference turned into distance: at equal heights, 45
    // degrees, distance 10 and gravity 10, the speed is sqrt(10 * 10 / 1) = 10.
    const float speed =
        std::sqrt((distance + way.y / std::tan(radians)) * glm::length(physics::gravity) / std::sin(2 * radians));
    // A target far below can make the root negative and the speed not a number, which falls back
    // to 1.
    return glm::normalize(Vec2(way.x, distance * std::tan(radians))) * (std::isfinite(speed) ? speed : 1);
}

} // namespace nursery::Nuvo::Utils

namespace nursery::Nuvo::UtilsExtension {

Routine Delay(float seconds, std::function<void()> action) {
    co_await nursery::seconds(seconds);
    if (action) action();
}

RoutineHandle StartDelayMethod(Component& component, float seconds, std::function<void()> action) {
    return component.start(Delay(seconds, std::move(action)));
}

} // namespace nursery::Nuvo::UtilsExtension

namespace nursery::zandle::RandomExtension {

int RandomPercentage(const std::vector<float>& weights) {
    if (weights.size() == 1) return dice::real(0, 100) <= weights.front() ? 0 : 1;
    const float drawn = dice::real(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    // Finds the span that holds the draw: with weights {20, 30, 50} a draw of 35 lies between 20
    // and 50 and gives 2. A draw on a border belongs to the earlier span, and an empty list gives
    // 0.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (sum <= drawn && drawn <= sum + weights[i]) return int(i) + 1;
        sum += weights[i];
    }
    return 0;
}

int RandomSign() {
    return dice::value() >= 0.5f ? 1 : -1;
}

} // namespace nursery::zandle::RandomExtension
