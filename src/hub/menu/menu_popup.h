#pragma once

#include <vector>

#include "engine/base/event.h"
#include "hub/menu/menu_panel.h"

namespace nursery {

class Image;
class MenuChooseBaby;
class UIMiniGameBase;
struct ConfigBabyOrder;
struct ConfigBabyOrderInfo;

/// One activity's icon in the hub's menu.
class ItemBabyOrder : public Component {
public:
    /// Its node also carries a button and a view.
    Ref<Image> iconBabyOrder;
    const ConfigBabyOrderInfo* configBabyOrderInfo = nullptr;
    Action<const ConfigBabyOrderInfo&> ItemBabyOrder_CallBack;

    void Init(const ConfigBabyOrderInfo& info, Action<const ConfigBabyOrderInfo&> callBack);
    void Show(float delayTimeShow);
    /// Shrinks the icon to nothing, ready to pop in.
    void Reset();
    void TouchBabyOrder();

    void onStart() override;
};

/// The hub's menu of activities. A choice leads on to the choice of a baby, or of a mini game.
class MenuPopup : public MenuPanel {
public:
    /// In the order of the request list.
    std::vector<Ref<ItemBabyOrder>> listBabyOrders;
    Ref<MenuChooseBaby> chooseBaby;
    /// The mini-game chooser.
    Ref<UIMiniGameBase> uiMiniGame;
    /// Called when the menu has hidden after a choice.
    Action<const ConfigBabyOrderInfo&> MenuPopup_CallBack;

    void Init(const ConfigBabyOrder& configBabyOrder, Action<const ConfigBabyOrderInfo&> callBack = {});
    void ShowPopup();

    void onEnable() override;
    void onDisable() override;

private:
    void ShowPopup_Finished() override;
    void HidePopup_Finished() override;
    void ItemBabyOrder_CallBack(const ConfigBabyOrderInfo& info);
    void BabyPicked();
    void InterstitialAdCompleted();

    /// The request chosen since the menu opened, or null.
    const ConfigBabyOrderInfo* configbabyOrderInfo_CallBack = nullptr;
    /// The facade's next completion answers this menu's request.
    bool isAwaitingFacade = false;
};

} // namespace nursery
