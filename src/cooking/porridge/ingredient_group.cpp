/*
 * Builds a scrolling list of cells from `listSprites` and turns clicks into choices for the owner.
 * A click arrives in `cellTouched`, which moves the highlight, lets the subclass act in `chosen`
 * and then calls the owner. Closing first plays the popup's hiding, and only its completion
 * reports `CLOSE`.
 */
#include "cooking/porridge/ingredient_group.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "foundations/config/config.h"

namespace nursery {

using Config::Item_State;

void IngredientGroup::onStart() {
    popup->ShowBehavior.onCallback_Completed.add(this, &IngredientGroup::shown);
    popup->HideBehavior.onCallback_Completed.add(this, &IngredientGroup::hidden);
    upBtn->OnPointerClickCallBack_Completed.add(this, &IngredientGroup::TouchUp);
    downBtn->OnPointerClickCallBack_Completed.add(this, &IngredientGroup::TouchDown);
    closeBtn->onClick.add(this, &IngredientGroup::TouchClose);
    Init();
}

void IngredientGroup::Init() {
    for (Node* old : content->children()) {
        old->setActive(false);
        old->destroy();
    }
    const std::string stored = Config::GetCurrItemType(type_);
    for (const Sprite& sprite : listSprites) {
        auto& cell = itemPrefab.instantiate<IngredientItem>(*content, [&](Node& copy) { copy.name = sprite.name(); });
        // If no name equals the stored id, no cell starts as chosen.
        const bool isChosen = sprite.name() == stored;
        if (isChosen) curItem = cell;
        cell.InitItem(sprite, isChosen ? Item_State::CHOOSE : Item_State::NORMAL,
                      {this, &IngredientGroup::cellTouched});
    }
    // The content needs its laid-out height before the list can be scrolled to 1, its top.
    layOutTree(node());
    scrollRect->setVerticalPosition(1);
}

void IngredientGroup::show() {
    node().setActive(true);
    popup->ShowView();
}

void IngredientGroup::hidden() {
    node().setActive(false);
    callback_(nullptr, Item_State::CLOSE);
}

void IngredientGroup::cellTouched(IngredientItem* cell, Item_State state) {
    // The chosen cell reports `CHOOSE`, so touching it again ends here and the owner hears
    // nothing.
    if (state != Item_State::NORMAL) return;
    if (curItem) curItem->SetNormalItem();
    cell->SetChooseItem();
    curItem = cell;
    chosen(*cell);
    callback_(cell, Item_State::CHOOSE);
}

void IngredientGroup::TouchClose() {
    // Stays up after hiding; `shown` lowers it at the next opening.
    lockGroup->setActive(true);
    popup->HideView();
}

void IngredientGroup::page(float direction) {
    upBtn->SetInteractable(false);
    downBtn->SetInteractable(true);
    const auto get = [this] { return scrollRect->verticalPosition(); };
    const auto set = [this](float position) { scrollRect->setVerticalPosition(position); };
    // With 8 sprites a step is 0.25, so paging down from 1 ends at 0.75. An empty list counts as
    // one sprite, which avoids dividing by zero.
    const float step = 2 / std::max(float(listSprites.size()), 1.0f);
    tween::value(this, get, set, std::clamp(get() + direction * step, 0.0f, 1.0f), 0.2f)
        .onComplete(this, &IngredientGroup::ShowUpDownButton);
}

void IngredientGroup::ShowUpDownButton() {
    // The tolerance absorbs rounding: 0.9995 already counts as the top and turns the up button
    // off.
    constexpr float nearEnd = 0.001f;
    const float position = scrollRect->verticalPosition();
    upBtn->SetInteractable(position < 1 - nearEnd);
    downBtn->SetInteractable(position > nearEnd);
}

void EatMakeChao_FlourGroup::ShowFlourGroup() {
    lockGroup->setActive(true);
    show();
}

void EatMakeChao_FruitGroup::chosen(const IngredientItem& cell) {
    // Stored by sprite name, the same id that `Init` compares with.
    Config::SetCurrItemType(Config::ITEM_TYPE::Eat_MakeChao_Fruit, std::string(cell.iconSprite.name()));
}

} // namespace nursery
