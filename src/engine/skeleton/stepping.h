#pragma once

#include <functional>

namespace nursery {

class Component;

/// The turns that a frame gives, in order: followers come last, since they read what the others have moved.
enum class AnimationTurn { Animators, Skeletons, Followers };

/// Has `step` called with each frame's game time while the component is active and enabled.
void animateEachFrame(AnimationTurn turn, Component& component, std::function<void(float)> step);

/// The frame's phase for animators, skeletons and bone followers.
void stepAnimations();

} // namespace nursery
