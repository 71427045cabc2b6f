/*
 * Keeps the run's window size, viewport and cameras in one State, and maps positions between
 * window, screen and world. resize sets the viewport from which the conversions and each camera's
 * view are worked out. Enabling a camera puts it at the end of the list, which main searches from
 * the back.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace nursery {
namespace {

// The shapes of screen that the backgrounds fill.
constexpr float narrowest = 4.0f / 3, widest = 19.5f / 9;

struct State {
    Vec2 windowSize = Camera::designArea;
    Rect viewport{Vec2(0), Camera::designArea};
    std::vector<Ref<Camera>> cameras;
    Ref<Camera> fallback;
};

} // namespace

Vec2 screen::size() {
    return viewport().size();
}

float screen::aspect() {
    return size().x / size().y;
}

void screen::resize(Vec2 windowSize) {
    windowSize = glm::max(glm::round(windowSize), Vec2(1));
    // Each side is limited by the other: a window of 1000x1000 keeps its width, but its height
    // drops to 1000 / (4 / 3) = 750, which leaves bars of 125 above and below.
    const Vec2 size = glm::min(windowSize, glm::round(Vec2(windowSize.y * widest, windowSize.x / narrowest)));
    const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
    perRun<State>().windowSize = windowSize;
    perRun<State>().viewport = {corner, corner + size};
}

Vec2 screen::windowSize() {
    return perRun<State>().windowSize;
}

Rect screen::viewport() {
    return perRun<State>().viewport;
}

Vec2 screen::fromWindow(Vec2 pixel) {
    return Vec2(pixel.x, windowSize().y - pixel.y) - viewport().min;
}

Vec2 screen::toWindow(Vec2 screenPosition) {
    const Vec2 fromBottom = screenPosition + viewport().min;
    return {fromBottom.x, windowSize().y - fromBottom.y};
}

Camera& Camera::main() {
    State& state = perRun<State>();
    for (auto camera = state.cameras.rbegin(); camera != state.cameras.rend(); ++camera)
        if (*camera && (*camera)->isEnabled() && (*camera)->node().isActiveInTree()) return **camera;
    if (!state.fallback) World::current().buildRoot("Camera", [&](Node& root) { state.fallback = root.add<Camera>(); });
    return *state.fallback;
}

Rect Camera::view() const {
    const Vec2 least = designArea * (2 * size / designArea.y);
    const Vec2 unitsPerPixel = least / screen::size();
    // The larger scale wins, so the design area fits both ways. With size 3.75 it is 13.34 by 7.5
    // units; a 1000x750 screen needs 0.01334 units per pixel across and 0.01 up, so the view
    // becomes 13.34 by about 10.
    return Rect::around(node().worldPosition(), screen::size() * std::max(unitsPerPixel.x, unitsPerPixel.y));
}

Vec2 Camera::screenToWorld(Vec2 screenPosition) const {
    const Rect shown = view();
    return shown.min + screenPosition / screen::size() * shown.size();
}

Vec2 Camera::worldToScreen(Vec2 worldPosition) const {
    const Rect shown = view();
    return (worldPosition - shown.min) / shown.size() * screen::size();
}

void Camera::onCreate() {
    // Its scene's other create handlers may already ask for it.
    onEnable();
}

void Camera::onEnable() {
    auto& cameras = perRun<State>().cameras;
    // Dropping this camera's earlier entry keeps it in the list once, though onCreate and onEnable
    // both come here, and moves it to the end. Handles to destroyed cameras go too.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
    cameras.emplace_back(this);
}

} // namespace nursery
