#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "feeding/eat/dishes/eat_dish.h"

namespace nursery {

/// A piece of cut fruit. The first piece of a big fruit takes three bites.
class EatFruit3yItem_ItemFruit : public EatMorsel {
public:
    enum class ITEMFRUIT3Y_TYPE { ONE, MUTLI };

    Ref<SpriteRenderer> iconFruit;
    ITEMFRUIT3Y_TYPE fruitType = ITEMFRUIT3Y_TYPE::ONE;
    std::string fruitName;
    /// The piece's number, and the bite that comes next; both from 1.
    int indexFruit = 1, indexMulti = 1;

    void InitItemCake(const std::string& name, int number = 1);
    void ShowItemFruit();

protected:
    void Released(bool isBite) override;
};

/// The three-year-olds' plate of cut fruit.
class EatFruit3yItem : public EatPiecesDish {
public:
    static constexpr int pieces = 3;

    std::vector<Ref<EatFruit3yItem_ItemFruit>> listItemFruits;

    void InitCallBack(Owner owner) {
        Connect(std::move(owner), {this, &EatFruit3yItem::EatFruit3yItem_ItemFruit_CallBack});
    }
    void EatFruit3yItem_ItemFruit_CallBack(Report report) { PieceReported(report); }
    /// "1", which is read while no fruit has been chosen, stands for the avocado.
    void InitEatFruit3yItem(const std::string& fruit);
    void ResetAllFruit();

protected:
    bool PassesPress() const override { return left == pieces; }
};

} // namespace nursery
