#pragma once

#include <vector>

#include "care/sleep/item_sleep.h"
#include "engine/particles/particle_system.h"
#include "foundations/ui/animation_object.h"

namespace nursery::Sleep {

/// A prop that plays for a while, during which the others ignore taps.
class ItemToy : public ItemSleep {
public:
    Ref<SkeletonAnimation> anim;
    std::string idleName;

protected:
    /// Takes the tutorial's step or the scene's lock; false if the toy may not play now.
    bool takeTurn();
    void unselectIn(float seconds);
    /// Moves the tutorial on, and frees the other props a second later.
    void endTurn();
};

/// One picture book: its cover and its pages.
struct ItemBookInfo {
    std::string skin;
    /// Resource paths, so that only the book on the shelf is loaded.
    std::vector<std::string> view;
};

/// The picture book, another one at each visit.
class ItemBook : public ItemToy {
public:
    std::vector<ItemBookInfo> books;
    std::string openName, closeName;
    Ref<Animator> animatorBook;
    std::vector<Ref<SpriteRenderer>> viewBooks, viewBooks2;

    void Select() override;
    void UnSelect() override;
    void onStart() override;
};

/// The music box, which makes the baby yawn.
class ItemMusicBox : public ItemToy {
public:
    std::string openReadyName, openingName, closeName;
    Ref<Animator> animatorMusic;

    void Select() override;
    void UnSelect() override;
    void onStart() override;
};

/// The music toy: a merry-go-round.
class ItemMusic2 : public ItemToy {
public:
    std::string clickName, openName;
    Ref<Animator> animatorBook;

    void Select() override;
    void UnSelect() override;
    void onStart() override;
};

/// The turtle night light, which fills the room with stars.
class ItemTurtle : public ItemToy {
public:
    std::string clickName, openName;
    Ref<Animator> animatorBook;
    Ref<ParticleSystem> eff;
    Ref<AnimationObject> viewEff;

    void Select() override;
    void UnSelect() override;
    void onStart() override;
};

} // namespace nursery::Sleep
