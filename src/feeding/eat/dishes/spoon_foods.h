#pragma once

#include <array>

#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "feeding/eat/dishes/eat_dish.h"

namespace nursery {

/// A spoon or fork (thia), which shows a helping while it is held.
class EatFork : public EatCountedPiece {
public:
    /// A dish holds this many helpings.
    static constexpr int bites = 3;

    Ref<SpriteRenderer> iconThia, helping;

protected:
    void Pressed() override;
    void Show() override;
};

/// The spaghetti fork.
class EatSpaghettiItem_Thia : public EatFork {
public:
    void InitSpaghetti_Thia() { Serve(bites); }
};

/// A spoon that stands in its bowl (khuay), and is turned level for eating (an).
class EatSpoon : public EatFork {
public:
    Sprite spriteThia_Khuay, spriteThia_An;

protected:
    void Pressed() override;
    void Pose(const Sprite& sprite, float degrees);
};

/// The spoon of a bowl, which is laid down in it when it is empty.
class EatBowlSpoon : public EatSpoon {
protected:
    /// `spoonful` is the picture of a helping.
    void ServeWith(const std::string& spoonful);
    void Show() override;
};

/// The cereal spoon.
class EatBatNguCocItem_Thia : public EatBowlSpoon {
public:
    void InitBatNguCoc_Thia(const std::string& cereal) { ServeWith("Eat/NguCoc/thia/" + cereal); }
};

/// The porridge spoon. Once refused, it stays level.
class EatBatChaoItem_Thia : public EatBowlSpoon {
public:
    static constexpr const char* spoonfuls = "Eat/Chao/thia/";

    void InitBatChao_Thia(const std::string& vegetable) { ServeWith(spoonfuls + vegetable); }

protected:
    void Released(bool isBite) override;
    void Show() override;
};

/// The yogurt spoon, which sinks as the pot empties.
class EatYogurtItem_Thia : public EatSpoon {
public:
    void InitYogurtItem_Thia() { Serve(bites); }
    void ShowYogurtItem();

protected:
    void Show() override { ShowYogurtItem(); }
};

/// A bowl of three spoonfuls.
class EatBowl : public EatBiteDish {
public:
    static constexpr int bites = EatFork::bites;

protected:
    /// For a bowl whose food is a sprite: whether there is any to show.
    bool ShowFood(SpriteRenderer& food) const;
};

/// The porridge, with the vegetable that it was cooked with.
class EatBatChaoItem : public EatBowl {
public:
    Ref<EatBatChaoItem_Thia> eatBatChaoItem_Thia;
    Ref<SpriteRenderer> iconChao;
    std::string fruitType;

    void InitCallBack(Owner owner) { Connect(std::move(owner), {this, &EatBatChaoItem::BatChaoItem_Thia_Callback}); }
    void BatChaoItem_Thia_Callback(Report report) { PieceReported(report); }
    void InitBatChao();
    void ShowIconChao();

protected:
    void Take() override;
    void Show() override { ShowIconChao(); }
};

/// The cereal.
class EatBatNguCocItem : public EatBowl {
public:
    Ref<EatBatNguCocItem_Thia> eatBatNguCocItem_Thia;
    Ref<SkeletonAnimation> batAnimation;
    std::string nguCocType;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatBatNguCocItem::BatNguCocItem_Thia_Callback});
    }
    void BatNguCocItem_Thia_Callback(Report report) { PieceReported(report); }
    void InitNguCoc();
    void ShowBatNguCoc();

protected:
    void Show() override { ShowBatNguCoc(); }
};

/// The spaghetti.
class EatSpaghettiItem : public EatBowl {
public:
    Ref<EatSpaghettiItem_Thia> eatSpagettiItem_Thia;
    Ref<SpriteRenderer> iconSpaghetti;
    /// For one, two and three forkfuls.
    std::array<Sprite, bites> levels;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatSpaghettiItem::SpaghettiItem_Thia_Callback});
    }
    void SpaghettiItem_Thia_Callback(Report report) { PieceReported(report); }
    void InitSpaghetti();
    void ShowSpaghetti();

protected:
    void Show() override { ShowSpaghetti(); }
};

/// The yogurt.
class EatYogurtItem : public EatBowl {
public:
    Ref<EatYogurtItem_Thia> eatYogurtItem_Thia;
    Ref<SpriteRenderer> iconYogurt;
    /// For one, two and three spoonfuls.
    std::array<Sprite, bites> levels;

    void InitCallBack(Owner owner) { Connect(std::move(owner), {this, &EatYogurtItem::YogurtItem_Thia_Callback}); }
    void YogurtItem_Thia_Callback(Report report) { PieceReported(report); }
    void InitYogurt();
    void ShowIconYogurt();

protected:
    /// Tells of the press while the pot is still as full as it was.
    void Take() override;
    void Show() override { ShowIconYogurt(); }
};

} // namespace nursery
