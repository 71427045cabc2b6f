#pragma once

#include <array>

#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "feeding/eat/dishes/eat_dish.h"

namespace nursery {

/// A spoon or fork (thia), which shows a helping while it is held.
class EatFork : public EatCountedPiece {
public:
    Ref<SpriteRenderer> iconThia, helping;

protected:
    void Pressed() override;
    void Show() override;
};

using EatSpaghettiItem_Thia = EatFork;

/// A spoon that stands in its bowl (khuay), and is turned level for eating (an).
class EatSpoon : public EatFork {
public:
    Sprite spriteThia_Khuay, spriteThia_An;

protected:
    void Pressed() override;
    void Pose(const Sprite& sprite, float degrees);
};

/// The cereal spoon, which is laid down in the empty bowl.
class EatBatNguCocItem_Thia : public EatSpoon {
protected:
    void Show() override;
};

/// The porridge spoon. Once refused, it stays level.
class EatBatChaoItem_Thia : public EatBatNguCocItem_Thia {
protected:
    void Released(bool isBite) override;
    void Show() override;
};

/// The yogurt spoon, which sinks as the pot empties.
class EatYogurtItem_Thia : public EatSpoon {
protected:
    void Show() override;
};

/// A bowl of three spoonfuls.
class EatBowl : public EatBiteDish {
public:
    static constexpr int bites = 3;

protected:
    /// For a bowl whose food is a sprite: whether there is any to show.
    bool ShowFood(SpriteRenderer& food) const;
    void SetHelping(const std::string& sprite) const;
};

/// The porridge, with the vegetable that it was cooked with.
class EatBatChaoItem : public EatBowl {
public:
    Ref<SpriteRenderer> iconChao;
    std::string fruitType;

    void InitBatChao();

protected:
    void Take() override;
    void Show() override;
};

/// The cereal.
class EatBatNguCocItem : public EatBowl {
public:
    Ref<SkeletonAnimation> batAnimation;
    std::string nguCocType;

    void InitNguCoc();

protected:
    void Show() override;
};

/// The spaghetti.
class EatSpaghettiItem : public EatBowl {
public:
    Ref<SpriteRenderer> iconSpaghetti;
    /// For one, two and three forkfuls.
    std::array<Sprite, bites> levels;

    void InitSpaghetti() { Serve(bites); }

protected:
    void Show() override;
};

/// The yogurt.
class EatYogurtItem : public EatBowl {
public:
    Ref<SpriteRenderer> iconYogurt;
    /// For one, two and three spoonfuls.
    std::array<Sprite, bites> levels;

    void InitYogurt() { Serve(bites); }

protected:
    void Show() override;
};

} // namespace nursery
