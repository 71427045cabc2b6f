#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/ui_animation.h"

namespace nursery {

/// Shows and hides an object of the world with a view's animation data: its move, turn and scaling.
/// A move's direction is the way in which a show travels: `Left` comes in from the right edge, and leaves there.
class AnimationObject : public Component {
public:
    enum class AnimationAction { Move, Rotate, Scale, Fade };

    bool useShow = false;
    UiAnimation animationDataShow;
    Event<> onShowStartCallback, onShowCompleteCallback;

    bool useHide = false;
    UiAnimation animationDataHide;
    Event<> onHideStartCallback, onHideCompleteCallback;

    /// How the object was at its first animation; the position is in the world.
    Vec2 posStart{0}, scaleStart{1};
    float rotationStart = 0;

    bool isIgnoreTimeScale = false;
    /// The parts' durations are speeds.
    bool isSpeed = false;

    /// Activates the object; a hide that is under way is called off.
    void Show();
    /// Deactivates the object once its animation has ended.
    void Hide();

    static void StopAnimations(const Node& target, UiAnimation::Kind kind, bool complete);
    static std::string GetTweenId(const Node& target, UiAnimation::Kind kind, AnimationAction action);

    /// Each plays one part, if it is enabled; `instant` sets its end value at once, enabled or not.
    void Move(Node& target, const UiAnimation& animation, Vec2 from, Vec2 to, bool instant = false,
              const Action<>& started = {}, const Action<>& completed = {}) const;
    void Rotate(Node& target, const UiAnimation& animation, float from, float to, bool instant = false,
                const Action<>& started = {}, const Action<>& completed = {}) const;
    void Scale(Node& target, const UiAnimation& animation, Vec2 from, Vec2 to, bool instant = false,
               const Action<>& started = {}, const Action<>& completed = {}) const;

private:
    /// Plays `PunchAnimation`, and gives the routine that will raise the two events.
    RoutineHandle Play(Event<>& started, Event<>& completed);
    Vec2 DirectionPosition(const UiAnimation::Move& move) const;

    UiAnimation PunchAnimation;
    RoutineHandle hiding;
    bool deactivatesAfterHide = false;
};

} // namespace nursery
