#pragma once

#include "care/bath/item_shower.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery::Shower {

/// A bottle that flies to the baby, pours a few squirts and flies back.
class ItemBottle : public ItemShower {
public:
    /// The pouring clip, whose event "end" marks each squirt's landing.
    std::string animGel;
    Ref<SkeletonAnimation> anim;
    Ref<Node> posTarget;
    Vec2 posStart{0};
    bool isSelect = false;
    /// The squirts of this pouring.
    int count = 0;

    void onStart() override;

protected:
    void flyAndPour(const std::string& name, const Node& target);
    void flyBack(std::function<void()> then);
    /// Keeps the scene locked until the progress bar is full, unless there is nothing to rub.
    static void unlockWhenSoaped(bool isSoaped);

    virtual void beganPouring() {}
    virtual void squirted() = 0;
    virtual void poured() = 0;
};

/// The shampoo, which opens the hair rub.
class ItemSampo : public ItemBottle {
public:
    void Select() override;

private:
    void beganPouring() override;
    void squirted() override;
    void poured() override;
};

/// The gel: bubble bath at its own step, and at any other the body gel that opens the body rub.
class ItemGel : public ItemBottle {
public:
    /// Body gel has been used in this run.
    static inline bool isTut = false;

    /// Over the body; `posTarget` is over the water.
    Ref<Node> posTarget2;
    Ref<ParticleSystem> effBubble;

    void Select() override;

private:
    bool isBubbleBath() const;
    void squirted() override;
    void poured() override;
    void openBodyRub();
};

} // namespace nursery::Shower
