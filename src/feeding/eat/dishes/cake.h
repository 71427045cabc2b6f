#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "feeding/eat/dishes/eat_dish.h"

namespace nursery {

/// A whole cake of three bites, or one of three little ones.
class EatCakeItem_ItemCake : public EatPiece {
public:
    Ref<SpriteRenderer> iconCake;
    Config::CAKE_TYPE cakeType = Config::CAKE_TYPE::CAKE_TYPE_ALLIN;
    std::string cakeName;
    /// The frame that shows.
    int indexCake = 1;

    void InitItemCake(const std::string& id, int frame = 1);
    void ShowItemCake();

protected:
    void Released(bool isBite) override;
    bool ComesBack() const override;
};

/// The cake plate.
class EatCakeItem : public EatPiecesDish {
public:
    static constexpr int bites = 3;

    Ref<EatCakeItem_ItemCake> itemCakeAllIn;
    std::vector<Ref<EatCakeItem_ItemCake>> listItemCake_OnebyOnes;

    void InitCallBack(Owner owner) { Connect(std::move(owner), {this, &EatCakeItem::EatCakeItem_ItemCake_CallBack}); }
    void EatCakeItem_ItemCake_CallBack(Report report) { PieceReported(report); }
    void InitEatCakeItem(const std::string& id);
    void ResetAllCake();

protected:
    bool PassesPress() const override;
};

} // namespace nursery
