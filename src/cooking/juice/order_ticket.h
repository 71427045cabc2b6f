#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace nursery {

/// One line of the order ticket: a fruit, which is ticked off when it is delivered.
class EatMakeFruitJuice_Smoothie_OderItem : public Component {
public:
    /// On child nodes; the icon's sprite is named like the fruit.
    Ref<SpriteRenderer> icon, tick;
    Tween sequence_ShowView, sequence_ShowTick;

    void InitFruit(Sprite sprite) { icon->sprite = std::move(sprite); }
    void ResetView();
    void ShowFruit();
    /// Shrinks, and comes back unticked with another fruit.
    void ShowResetFruit(Sprite sprite);
    void SetFinished();
};

/// An order for three fruits: a card that pops in, is ticked off, reports and shrinks away.
class EatMakeFruitJuice_Smoothie_OrderGroup : public Component {
public:
    /// The card, and the large tick on it.
    Ref<Node> orderGroup;
    Ref<SpriteRenderer> tick;
    std::vector<Ref<EatMakeFruitJuice_Smoothie_OderItem>> listOrderItems;
    /// The deliveries since the order was shown, wanted or not.
    int countFinish = 0;
    Action<> EatMakeFruitJuice_Smoothie_OrderGroup_CallBack;
    Tween sequence_ShowView, sequence_ShowTick;

    void InitCallBack(Action<> callback) { EatMakeFruitJuice_Smoothie_OrderGroup_CallBack = std::move(callback); }
    /// These two take a sprite for each line.
    void InitListOrder(const std::vector<Sprite>& sprites);
    void ShowResetListOrder(const std::vector<Sprite>& sprites);
    void InitView();
    void InitView_ShowViews();
    /// Counts a delivery; the third completes the order.
    void SetFruitItemFinish(const std::string& name);
    void SetOrderGroupFinished();
    int GetCounFruitFinished() const { return countFinish; }
    bool CheckFruitItem(const std::string& name) const;

private:
    Routine ShowTickFinished();
};

} // namespace nursery
