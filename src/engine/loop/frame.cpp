#include "engine/loop/frame.h"

#include "engine/audio/audio.h"
#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/skeleton/stepping.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace nursery {

void stepFrame() {
    World& world = World::current();
    gameTime::advance();

    // A new scene starts before the pointer can reach it.
    scenes::advanceLoads();
    ui::layOutNewCanvases();
    world.runStarts();

    pointer::advance();
    ui::dispatchPointer();
    pointer::sendToColliders();

    world.runStarts();

    physics::advance();

    world.runUpdates();
    perRun<Scheduler>().resumeDue();

    tween::advance();

    // What this frame has switched on is never drawn unstarted.
    world.runStarts();

    stepAnimations();
    world.runStarts();

    ParticleSystem::advanceAll();

    audio::advance();

    world.destroyDoomed();

    ui::layOut();

    settings::advance();
}

} // namespace nursery
