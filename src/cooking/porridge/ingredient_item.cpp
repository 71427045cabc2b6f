/*
 * Keeps a cell's state and look in step by changing both in `show`. A click reports the state the
 * cell already has, and leaves it to the group to change it.
 */
#include "cooking/porridge/ingredient_item.h"

namespace nursery {

void IngredientItem::onStart() {
    button->OnPointerClickCallBack_Completed.add(this, &IngredientItem::report);
}

void IngredientItem::InitItem(Sprite sprite, Config::Item_State state, Callback callback) {
    iconSprite = std::move(sprite);
    callback_ = std::move(callback);
    show(state);
}

void IngredientItem::show(Config::Item_State state) {
    itemState = state;
    icon->sprite = iconSprite;
    icon->setNativeSize();
    bg->sprite = state == Config::Item_State::CHOOSE ? sprite_Choose : sprite_Normal;
    bg->setNativeSize();
}

} // namespace nursery
