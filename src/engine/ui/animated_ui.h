#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_animation.h"

namespace nursery {

/// The base of views and buttons: remembers how its node was at creation, and plays animations around that.
class AnimatedUi : public Component {
public:
    /// Whether UI animations run on real time, so that they go on while the game stands still.
    static inline bool ignoreTimeScale = true;
    /// A wait on that clock.
    static Wait wait(float seconds) { return {seconds, ignoreTimeScale}; }

    /// The position is the anchored one where the node has a `UiRect`.
    Vec2 startPosition{0};
    float startRotation = 0;
    Vec2 startScale{1};
    float startAlpha = 1;

    /// Takes the node as it is now for the start values.
    void recordStartValues();
    void resetToStartValues();

    /// Plays an animation in place of the running one. It ends when the node is deactivated.
    void play(const UiAnimation& animation);
    /// Shows the end of an animation at once.
    void jumpToEnd(const UiAnimation& animation);
    /// Stops the animation, and puts back what animations have changed.
    void stopAnimation();

    void onCreate() override { recordStartValues(); }
    void onDisable() override { stopAnimation(); }

private:
    struct Pose {
        Vec2 position;
        float rotation;
        Vec2 scale;
        float alpha;
    };
    struct Playing {
        UiAnimation animation;
        Pose from, to;
    };

    Pose pose() const;
    Vec2 offScreenPosition(const UiAnimation::Move& move) const;
    Playing begin(const UiAnimation& animation);
    void apply(const Playing& playing, float elapsed);
    Routine run(Playing playing);

    RoutineHandle running_;
    /// The last animation, whose enabled parts may be away from their start values.
    UiAnimation last_;
};

} // namespace nursery
