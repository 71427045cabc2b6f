/*
 * Serves three cut pieces of one fruit. `InitEatFruit3yItem` sets the count, hides the old pieces
 * and numbers the new ones. Piece 1 of a big fruit takes three bites and the others one, so the
 * owner hears of five bites while `left` falls from 3 to 0.
 */
#include "feeding/eat/dishes/fruit_plate.h"

#include <set>

#include "engine/scene/node.h"

namespace nursery {
namespace {

/// The fruits that are served peeled (vo).
const std::set<std::string> listFruitVo{"bo",   "cam", "cherry", "chuoi", "dautay",    "dua",  "duahau",
                                        "kiwi", "le",  "luu",    "tao",   "thanhlong", "xoai", "dao"};
const std::set<std::string> bigFruits{"chuoi", "duahau", "bo",  "cam", "le",  "thanhlong",
                                      "xoai",  "luu",    "dua", "tao", "dao", "kiwi"};
constexpr int bitesOfBigPiece = 3;

} // namespace

void EatFruit3yItem_ItemFruit::InitItemCake(const std::string& name, int number) {
    fruitName = name;
    indexFruit = number;
    indexMulti = 1;
    fruitType = number == 1 && bigFruits.contains(name) ? ITEMFRUIT3Y_TYPE::MUTLI : ITEMFRUIT3Y_TYPE::ONE;
    Offer();
    ShowItemFruit();
}

void EatFruit3yItem_ItemFruit::ShowItemFruit() {
    const std::string folder = listFruitVo.contains(fruitName) ? "Eat/fruit/vo/" : "Eat/fruit/";
    // Piece 1 of `tao` before its second bite loads `Eat/fruit/vo/tao1.2`; an untouched piece has
    // no suffix.
    const std::string bite = indexMulti > 1 ? "." + std::to_string(indexMulti) : "";
    iconFruit->sprite = Sprite::load(folder + fruitName + std::to_string(indexFruit) + bite);
}

void EatFruit3yItem_ItemFruit::Released(bool isBite) {
    // The order of the tests matters: `indexMulti` grows only for a bite of a big piece. At 2 and
    // 3 the piece stays; at 4 it vanishes like a small one.
    if (!isBite || fruitType == ITEMFRUIT3Y_TYPE::ONE || ++indexMulti > bitesOfBigPiece)
        return EatMorsel::Released(isBite);
    ShowItemFruit();
    report(Report::MOUSE_UP2);
}

void EatFruit3yItem::InitEatFruit3yItem(const std::string& fruit) {
    Serve(pieces);
    ResetAllFruit();
    int number = 0;
    // Numbered from 1 in list order, so the first entry is the one that can be big.
    for (const auto& piece : listItemFruits) piece->InitItemCake(fruit == "1" ? "bo" : fruit, ++number);
}

void EatFruit3yItem::ResetAllFruit() {
    for (const auto& piece : listItemFruits) piece->node().setActive(false);
}

} // namespace nursery
