#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundations/sound/audio_type.h"

namespace nursery {

/// A mosquito that flies in, lands on the sleeping baby, bites and leaves, unless it is tapped first.
class Mosquito : public Component {
public:
    /// Waypoints in the world.
    std::vector<Vec2> path;
    std::string animIdleFly, animIdleFlyEnd, animIdle, animDieFly, animDieIdle, animAttack;
    Ref<AudioSource> audioSource;
    Ref<Node> tut;
    /// This one may stop in the air to show the hint.
    bool iSelectTut = false;
    bool isFlying = false, isDie = false;
    /// The scene has counted it.
    bool isGetOut = false;

    void Move();
    void Attack();
    void Die();
    void ShowTut();
    void HideTut();

    void onStart() override;
    void onPointerDown() override { Die(); }

private:
    void animationCompleted(TrackEntry& entry);
    void perch(void (Mosquito::*next)());
    void bite();
    void flyOff();
    void getCounted();
    void play(AudioType sound, bool loop);

    Ref<SkeletonAnimation> anim;
};

} // namespace nursery
