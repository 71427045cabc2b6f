#pragma once

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery::Sleep {

/// The ids of the props that the scene tells apart.
namespace ItemId {
inline constexpr int window = -1, blanket = 0, bear = 1, toy = 2, lamp = 4, clock = 5;
}

/// Something to tap in the bedroom; by itself, the window, the blanket or the teddy bears.
class ItemSleep : public Component {
public:
    int id = ItemId::toy;
    /// The step at which it reacts.
    int idStep = 0;
    bool isAutoCompleteStep = false;
    /// Ends the path of its picker's item group.
    std::string nameItem;
    bool isSelect = false;

    virtual void Select();
    virtual void UnSelect() {}
    /// Shakes to draw the eye, once the child is free to choose.
    void Anim();

    void onStart() override;

protected:
    void completeStep() const;
    void shakeNowAndThen(int longestPause);
    void stopShaking();
};

/// The bedside lamp, which puts the baby to sleep.
class ItemLamp : public ItemSleep {
public:
    Ref<SkeletonAnimation> anim;
    Ref<Animator> animator;
    std::string animIdleOn, animIdleOff;
    bool isOn = true;
    /// The baby has fallen asleep through it.
    bool isClick = false;

    void Select() override;
    void onStart() override;
};

/// The alarm clock.
class ItemClock : public ItemSleep {
public:
    Ref<SkeletonAnimation> anim;
    std::string idleName, jumpName, ringName;
    Ref<Node> minute, hour;
    /// It has woken the baby.
    bool isClick = false;

    void Rotate();
    /// Lets the night pass in so many seconds.
    void FastRotate(float time);
    /// Rings.
    void Jump();

    void Select() override;
    void onStart() override;
};

} // namespace nursery::Sleep
