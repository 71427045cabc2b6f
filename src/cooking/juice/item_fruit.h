#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundations/config/enums.h"
#include "foundations/props/zl_item_drag.h"

namespace nursery {

/// A fruit in the fridge, which can be carried to the blender.
class EatMakeFruitJuice_ItemFruit : public ZLItemDrag {
public:
    using Callback = Action<Config::FRUITJUICE_ACTON, EatMakeFruitJuice_ItemFruit&>;

    Callback EatMakeFruitJuice_ItemFruit_CallBack;
    /// On a child node; its sprite is named like the fruit.
    Ref<SpriteRenderer> iconFruit;
    Tween sequence_ShowFruit;
    /// It is over the open blender.
    bool isTriggerSmoothie = false;

    void InitCallBack(Callback callback) { EatMakeFruitJuice_ItemFruit_CallBack = std::move(callback); }
    void InitItemFruit(Sprite sprite);
    /// Pops up, and can be dragged after that.
    void ShowItemFruit();
    void ShowItemFruit_Finished();
    std::string fruitName() const { return iconFruit->sprite.name(); }

    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace nursery
