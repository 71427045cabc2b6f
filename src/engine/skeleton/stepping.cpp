#include "engine/skeleton/stepping.h"

#include <array>
#include <deque>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

/// A component that moves with time.
struct Animated {
    Ref<Component> component;
    std::function<void(float)> step;
};

/// All that are animated in this run, by turn. Those that a step adds do not move the others.
struct Turns {
    std::array<std::deque<Animated>, 3> lists;
};

} // namespace

void animateEachFrame(AnimationTurn turn, Component& component, std::function<void(float)> step) {
    perRun<Turns>().lists[std::size_t(turn)].push_back({component, std::move(step)});
}

void stepAnimations() {
    for (auto& list : perRun<Turns>().lists) {
        std::erase_if(list, [](const Animated& animated) { return !animated.component; });
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            const Animated& animated = list[i];
            if (animated.component && animated.component->isActiveAndEnabled())
                faults::guarded([&] { animated.step(gameTime::delta()); });
        }
    }
}

} // namespace nursery
