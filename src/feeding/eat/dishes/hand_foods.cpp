#include "feeding/eat/dishes/hand_foods.h"

#include "engine/scene/node.h"

namespace nursery {

void EatHandFood::Show() {
    icon->sprite = levels.at(bitesLeft);
    if (bitesLeft == 0 && !icon->sprite) Vanish();
}

void EatSausageItem_ItemSausage::Show() {
    EatHandFood::Show();
    if (bitesLeft > 0) node().position = bitesLeft == 1 ? Vec2(0.33f, 0.48f) : Vec2(-0.02f, 0.22f);
}

void EatPizzaItem::InitPizza() {
    Serve(bites);
    for (const auto& slice : listItemPizza_OnebyOnes) slice->InitItemPizza();
}

} // namespace nursery
