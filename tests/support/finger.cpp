/*
 * Plays finger 0 at places in the world, stepping a frame after each event so that the run meets
 * them one by one.
 */
#include "support/finger.h"

#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"
#include "support/frames.h"

namespace nursery::finger {

void down(Vec2 place) {
    pointer::fingerDown(0, Camera::main().worldToScreen(place));
    stepFrames();
}

void slide(Vec2 to, int frames) {
    const Vec2 from = pointer::worldPosition();
    for (int i = 1; i <= frames; ++i) {
        // With 6 frames the finger goes to 1/6, 2/6 and so on of the way, and the last move lands
        // on the goal.
        pointer::fingerMove(0, Camera::main().worldToScreen(glm::mix(from, to, float(i) / float(frames))));
        stepFrames();
    }
}

void up() {
    pointer::fingerUp(0);
    stepFrames();
}

void tap(Vec2 place) {
    down(place);
    up();
}

void tap(const Component& control) {
    tap(control.node().worldPosition());
}

} // namespace nursery::finger
