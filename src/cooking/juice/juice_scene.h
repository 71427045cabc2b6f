#pragma once

#include "cooking/juice/item_fruit.h"
#include "cooking/juice/smoothie.h"
#include "hub/picker/ui_item_base.h"

namespace nursery {

/// Juice is made: choose a fruit, carry it from the fridge to the blender, and let the blender do the rest.
class EatMakeFruitJuiceScene : public CookingScene {
public:
    static inline Ref<EatMakeFruitJuiceScene> instance;

    /// What the fridge can hold and the bowl can show. Each is named like its fruit.
    std::vector<Sprite> listSpriteFruits, listIconFruits;
    /// The six places in the fridge, and what lies there.
    std::vector<Ref<EatMakeFruitJuice_ItemFruit>> listItemFruits;
    std::vector<Sprite> listSpriteFruits_TuLanh;
    /// Shines behind the fruit that the blender will take.
    Ref<Node> chosenGlow;
    Ref<UIItemGroup> uIItemGroup;
    /// Covers the picker once a fruit is in the blender.
    Ref<Node> lockItemGroup;
    /// Stands on the bottom edge, and higher on a screen that is not wide.
    Ref<Node> footer;
    Ref<EatMakeFruitJuice_Smoothie> smoothie;
    /// The fruit that the blender has taken.
    Ref<EatMakeFruitJuice_ItemFruit> currItemFruit;
    /// The bowl that goes back to the fridge, and the fruit in it.
    Ref<Node> bat2;
    Ref<SpriteRenderer> iconFuit2;
    /// The places of the hints.
    Ref<Node> touchSmoothieCap_Tranform, touchSmoothieSwitch_Tranform, startFruitTranform, endFruitTranform;

    EatMakeFruitJuiceScene();

    void Init() override;
    void ShowViews() override;
    void ShowListFruitJuice_ItemGroup();
    /// Fills the fridge with the chosen fruit and five others.
    void InitListFruitTarget();
    void ResetListItemsFruits();
    /// The fruit has gone in: the bowl is put away, and the lid closes.
    void SetDo_Finished();
    /// For an order ticket that has been completed.
    void EatMakeFruitJuice_Smoothie_OrderGroup_CallBack();

    void ShowTutorial_Touch_Smoothie_Open();
    void ShowTutorial_DragFruit();
    void ShowTutorial_Touch_Smoothie_ON();
    void ShowTutorial_Touch_Smoothie_OFF();

    void onCreate() override;
    void onStart() override;

private:
    Routine openPicker();
    void ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state);
    void EatMakeFruitJuice_ItemFruit_CallBack(Config::FRUITJUICE_ACTON action, EatMakeFruitJuice_ItemFruit& fruit);
    void lockFruits();
    void EatMakeFruitJuice_Smoothie_CallBack();
};

} // namespace nursery
