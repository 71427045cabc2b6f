/*
 * Draws the foods eaten by hand and starts their plates. A plate and its single piece count bites
 * separately, so both are served with the same constant; the pizza counts slices instead.
 */
#include "feeding/eat/dishes/hand_foods.h"

#include "engine/scene/node.h"

namespace nursery {

void EatHandFood::ShowLevel() {
    // `bitesLeft` runs from `bites` down to 0, so `levels` needs one entry more than `bites`: six
    // for the toast.
    icon->sprite = levels.at(bitesLeft);
    if (bitesLeft == 0 && !icon->sprite) Vanish();
}

void EatSausageItem_ItemSausage::ShowItemSausage() {
    ShowLevel();
    if (bitesLeft > 0) node().position = bitesLeft == 1 ? Vec2(0.33f, 0.48f) : Vec2(-0.02f, 0.22f);
}

void EatBreadItem::InitEatBreadItem() {
    Serve(EatBreadItem_ItemBread::bites);
    itemBread->InitItemBread();
}

void EatHambergerItem::InitEatHambergerItem() {
    Serve(EatHambergerItem_ItemHamberger::bites);
    itemHamberger->InitItemHamberger();
}

void EatChickenItem::InitEatChickenItem() {
    Serve(EatChickenItem_ItemChicken::bites);
    itemChicken->InitItemChicken();
}

void EatSausageItem::InitEatSausageItem() {
    Serve(EatSausageItem_ItemSausage::bites);
    itemSausage->InitItemSausage();
}

void EatPizzaItem::InitPizza() {
    Serve(bites);
    for (const auto& slice : listItemPizza_OnebyOnes) slice->InitItemPizza();
}

} // namespace nursery
