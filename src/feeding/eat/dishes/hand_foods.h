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
    void ShowLevel();
};

/// The toast.
class EatBreadItem_ItemBread : public EatHandFood {
public:
    static constexpr int bites = 5;
    void InitItemBread() { Serve(bites); }
    void ShowItemBread() { ShowLevel(); }

protected:
    void Show() override { ShowItemBread(); }
};

/// The toast's plate.
class EatBreadItem : public EatBiteDish {
public:
    Ref<EatBreadItem_ItemBread> itemBread;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatBreadItem::EatBreadItem_ItemBread_CallBack});
    }
    void EatBreadItem_ItemBread_CallBack(Report report) { PieceReported(report); }
    void InitEatBreadItem();
};

/// The hamburger.
class EatHambergerItem_ItemHamberger : public EatHandFood {
public:
    static constexpr int bites = 5;
    void InitItemHamberger() { Serve(bites); }
    void ShowItemHamberger() { ShowLevel(); }

protected:
    void Show() override { ShowItemHamberger(); }
};

/// The hamburger's plate.
class EatHambergerItem : public EatBiteDish {
public:
    Ref<EatHambergerItem_ItemHamberger> itemHamberger;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatHambergerItem::EatHambergerItem_ItemHamberger_CallBack});
    }
    void EatHambergerItem_ItemHamberger_CallBack(Report report) { PieceReported(report); }
    void InitEatHambergerItem();
};

/// The drumstick, which leaves its bone.
class EatChickenItem_ItemChicken : public EatHandFood {
public:
    static constexpr int bites = 3;
    void InitItemChicken() { Serve(bites); }
    void ShowItemChicken() { ShowLevel(); }

protected:
    void Show() override { ShowItemChicken(); }
};

/// The drumstick's plate.
class EatChickenItem : public EatBiteDish {
public:
    Ref<EatChickenItem_ItemChicken> itemChicken;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatChickenItem::EatChickenItem_ItemChicken_CallBack});
    }
    void EatChickenItem_ItemChicken_CallBack(Report report) { PieceReported(report); }
    void InitEatChickenItem();
};

/// The sausage, which leaves its fork and whose last bite lies further up the plate.
class EatSausageItem_ItemSausage : public EatHandFood {
public:
    static constexpr int bites = 4;
    void InitItemSausage() { Serve(bites); }
    void ShowItemSausage();

protected:
    void Show() override { ShowItemSausage(); }
};

/// The sausage's plate.
class EatSausageItem : public EatBiteDish {
public:
    Ref<EatSausageItem_ItemSausage> itemSausage;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatSausageItem::EatChickenItem_ItemChicken_CallBack});
    }
    void EatChickenItem_ItemChicken_CallBack(Report report) { PieceReported(report); }
    void InitEatSausageItem();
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

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatPizzaItem::EatPizzaItem_ItemPizza_CallBack});
    }
    void EatPizzaItem_ItemPizza_CallBack(Report report) { PieceReported(report); }
    void InitPizza();
};

} // namespace nursery
