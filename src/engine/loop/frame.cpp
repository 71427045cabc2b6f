#include "engine/loop/frame.h"

#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace nursery {

void stepFrame() {
    World& world = World::current();
    gameTime::advance();

    // A new scene starts before the pointer can reach it.
    scenes::advanceLoads();
    world.runStarts();

    // Input

    world.runStarts();

    // Contacts and physics

    world.runUpdates();
    perRun<Scheduler>().resumeDue();

    // Tweens

    // What this frame has switched on is never drawn unstarted.
    world.runStarts();

    // Animators and skeletons

    // Particles

    // Sound

    world.destroyDoomed();

    // Layout
}

} // namespace nursery
