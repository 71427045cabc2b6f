#pragma once

#include "care/teeth/item_brush.h"

namespace nursery::Teeth {

/// The toothpaste tube. Held to its own dirt spot, it washes that clean at once.
class ItemBottle : public ItemBrushBase {
public:
    Ref<Node> eff;

    void UnSelect() override;

    void onStart() override { UnSelect(); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void stopWashing(ItemDirty& spot);
};

/// The cup: at the clean teeth, the baby takes it and rinses.
class ItemCup : public ItemBrushBase {
public:
    Ref<ItemBrush> itemBrush;

    void Select() override;

    void onTriggerEnter(Collider& other) override;
};

/// The towel, which wipes the face.
class ItemTowel : public ItemBrushBase {
public:
    /// In the hand, and folded.
    Ref<SpriteRenderer> render;
    Ref<Node> towel;

    void Select() override;
    void UnSelect() override;

    void onTriggerStay(Collider& other) override;
};

} // namespace nursery::Teeth
