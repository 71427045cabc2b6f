/*
 * Runs the cake plate, which serves either one whole cake or three little ones. `InitEatCakeItem`
 * sets the count and offers the chosen cake; a release then goes from the piece through `report`
 * to the dish. The count is three either way, of bites or of little cakes.
 */
#include "feeding/eat/dishes/cake.h"

#include <set>

#include "feeding/eat/eat_scene.h"

namespace nursery {
namespace {

const std::set<std::string> wholeCakes{"1", "2", "4", "5", "6", "7", "10", "11", "12", "13", "15"};
/// The cupcake leaves its paper case.
constexpr const char* cakeWithLeftover = "12";

} // namespace

void EatCakeItem_ItemCake::InitItemCake(const std::string& id, int frame) {
    cakeName = id;
    indexCake = frame;
    Offer();
    ShowItemCake();
}

void EatCakeItem_ItemCake::ShowItemCake() {
    iconCake->sprite = Sprite::load("Eat/Cake/" + cakeName + "_" + std::to_string(indexCake));
}

void EatCakeItem_ItemCake::Released(bool isBite) {
    report(isBite ? Report::MOUSE_UP : Report::MOUSE_UP_NONE);
    if (!isBite) return;
    const bool isWhole = cakeType == Config::CAKE_TYPE::CAKE_TYPE_ALLIN;
    // `indexCake` grows only for a bite of a whole cake. From 1 it goes to 2 and 3, which redraw
    // it; the third bite makes it 4, which ends the cake, or shows frame 4 as the leftover.
    if (isWhole && ++indexCake <= EatCakeItem::bites) return ShowItemCake();
    EndLook();
    if (!isWhole || cakeName != cakeWithLeftover) return Vanish();
    SetItemDrag_Disable();
    ShowItemCake();
}

bool EatCakeItem_ItemCake::ComesBack() const {
    return node().isActive() && indexCake <= EatCakeItem::bites;
}

void EatCakeItem::InitEatCakeItem(const std::string& id) {
    Serve(bites);
    ResetAllCake();
    if (wholeCakes.contains(id)) return itemCakeAllIn->InitItemCake(id);
    int frame = 0;
    for (const auto& piece : listItemCake_OnebyOnes) piece->InitItemCake(id, ++frame);
}

void EatCakeItem::ResetAllCake() {
    itemCakeAllIn->node().setActive(false);
    for (const auto& piece : listItemCake_OnebyOnes) piece->node().setActive(false);
}

bool EatCakeItem::PassesPress() const {
    // Once a bite has brought `left` from 3 to 2, further presses are not passed on.
    return left == bites && !EatScene::Ins->isKhongAn;
}

} // namespace nursery
