#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"

namespace nursery::Diaper {

/// A prop of the diaper change. The scene presses and carries it; it fades in and out.
class ItemDiaperBase : public Component {
public:
    /// It follows the finger.
    bool canMove = false;
    Ref<SkeletonAnimation> render;
    /// It has faded in.
    bool isInit = false;

    /// Pressed, or let go over a target.
    virtual void Select() {}
    /// Let go over nothing.
    virtual void UnSelect() {}
    virtual void Show(Action<> onComplete = {});
    /// Fades out and switches off.
    void Hide(Action<> onComplete = {}, float delay = 0);
    /// Fades out and stays on.
    Tween Fade();

protected:
    Tween FadeIn();
    /// For a prop that acts once: from now on it is neither pressed nor carried, and touches nothing.
    void Retire();
};

/// The bin, which opens, closes and leaves, and can then do so again.
class ItemTrash : public ItemDiaperBase {
public:
    std::string animIdleClose, animOpening, animOpened, animClosing;
    /// Where thrown things go.
    Ref<Node> pos;
    /// Shown when the bin has closed.
    Ref<ItemDiaperBase> paper;

    /// Opens.
    void Trash();
    void Close(float delay);
    void IClose();

    void onStart() override;

private:
    void AnimationEnded(TrackEntry& entry);

    bool isTrash = false, isClose = false;
};

/// The dirty diaper, which goes into the bin.
class ItemDiaper : public ItemDiaperBase {
public:
    Ref<ItemTrash> trash;

    void Select() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool isSelect = false, isTrigger = false;
};

/// The wipe. `render` is its packet, which stays on the tray while the sheet is carried.
class ItemPaper : public ItemDiaperBase {
public:
    /// Plays the wiping.
    Ref<Animator> anim;
    Ref<ItemTrash> trash;
    /// What is wiped away, and the powder.
    Ref<ItemDiaperBase> paper, chalk;
    /// The sheet.
    Ref<nursery::SpriteRenderer> SpriteRenderer;
    std::string animUse, animIdle;

    void Select() override { render->play(animUse); }
    void UnSelect() override { SpriteRenderer->setEnabled(false); }

    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    void AnimationEnded(TrackEntry& entry);
};

/// The powder, after which the tray leaves and the picker opens.
class ItemChalk : public ItemDiaperBase {
public:
    /// Carries it to the baby and back.
    Ref<Animator> anim;
    std::string animUse, animIdle, animClick;
    /// The tray.
    Ref<Node> parentItem;
    Ref<ParticleSystem> eff;

    void Select() override;
    void Show(Action<> onComplete = {}) override;

    void onStart() override { render->play(animClick, true); }

private:
    Routine IUse();

    bool isSelect = false;
};

} // namespace nursery::Diaper
