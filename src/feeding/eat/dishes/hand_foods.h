#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "feeding/eat/dishes/eat_dish.h"

namespace nursery {

/// A food that shrinks bite by bite, and ends as nothing or as a leftover.
class EatHandFood : public EatCountedPiece {
public:
    Ref<SpriteRenderer> icon;
    /// By the bites left. The first is the leftover, and empty for a food that leaves none.
    std::vector<Sprite> levels;

protected:
    void Show() override;
};

using EatBreadItem_ItemBread = EatHandFood;
using EatHambergerItem_ItemHamberger = EatHandFood;
using EatChickenItem_ItemChicken = EatHandFood;

/// The sausage, whose last bite lies further up the plate.
class EatSausageItem_ItemSausage : public EatHandFood {
protected:
    void Show() override;
};

/// The toast.
class EatBreadItem : public EatBiteDish {
public:
    static constexpr int bites = 5;
    void InitEatBreadItem() { Serve(bites); }
};

/// The hamburger.
class EatHambergerItem : public EatBiteDish {
public:
    static constexpr int bites = 5;
    void InitEatHambergerItem() { Serve(bites); }
};

/// The drumstick, which leaves its bone.
class EatChickenItem : public EatBiteDish {
public:
    static constexpr int bites = 3;
    void InitEatChickenItem() { Serve(bites); }
};

/// The sausage, which leaves its fork.
class EatSausageItem : public EatBiteDish {
public:
    static constexpr int bites = 4;
    void InitEatSausageItem() { Serve(bites); }
};

/// A slice of pizza.
class EatPizzaItem_ItemPizza : public EatMorsel {
public:
    void InitItemPizza() { Offer(); }
};

/// The pizza, eaten slice by slice in any order.
class EatPizzaItem : public EatPiecesDish {
public:
    static constexpr int bites = 4;

    std::vector<Ref<EatPizzaItem_ItemPizza>> listItemPizza_OnebyOnes;

    void InitPizza();
};

} // namespace nursery
