/*
 * Opens a run's services, then passes steps, pauses and window input on to them. Input is turned
 * into screen positions here and queued by the pointer, to be taken in later steps. A paused
 * engine takes no steps, so what is queued waits until it resumes.
 */
#include "engine/loop/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/dice.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture_memory.h"
#include "engine/loop/frame.h"
#include "engine/online/deployment.h"
#include "engine/online/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/content.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"

namespace nursery {

Engine::Engine(const EngineOptions& options) {
    content::open(content::locate());
    deployment::open(options.deployment);
    dataFolder::open(options.dataFolder);
    dice::seed(options.seed);
    screen::resize(options.size);
    if (options.headless) {
        device::isolate();
    } else {
        audio::openDevice();
    }
    scenes::loaded().add(this, [](const std::string&, LoadSceneMode mode) {
        // Only a load that replaces the scene gives up unheld pictures.
        if (mode == LoadSceneMode::Single) textureMemory::dropUnheld();
    });
}

Engine::~Engine() {
    textureMemory::dropUnheld();
    audio::closeDevice();
}

void Engine::step() {
    if (!paused_) stepFrame();
}

void Engine::setPaused(bool paused) {
    // Setting the same value again does nothing, so a repeated pause does not save twice.
    if (std::exchange(paused_, paused) == paused) return;
    audio::setPaused(paused);
    if (!paused) return;
    pointer::cancel();
    settings::save();
}

void Engine::fingerDown(pointer::Finger finger, Vec2 pixel) {
    const Vec2 position = screen::fromWindow(pixel);
    if (!paused_ && Rect{Vec2(0), screen::size()}.contains(position)) pointer::fingerDown(finger, position);
}

void Engine::fingerMove(pointer::Finger finger, Vec2 pixel) {
    // Unlike a press, a move outside the screen is kept and clamped, so a drag carries on along
    // the edge.
    pointer::fingerMove(finger, glm::clamp(screen::fromWindow(pixel), Vec2(0), screen::size()));
}

void Engine::fingerUp(pointer::Finger finger) {
    pointer::fingerUp(finger);
}

} // namespace nursery
