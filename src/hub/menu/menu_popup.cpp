/*
 * Runs the hub's activity menu from the icons to the loading of a scene. Opening clears the last
 * choice and shrinks the icons, which pop in once the panel has arrived. A tapped icon stores its
 * request, then either opens the mini-game chooser and hides the menu, or lays the baby chooser
 * over it. A picked baby leads to an interstitial, and its completion loads the stored request's
 * scene.
 */
#include "hub/menu/menu_popup.h"

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/ui/ui_mini_game_base.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "foundations/utils/utils.h"
#include "hub/menu/menu_choose_baby.h"
#include "services/ads/zandle_advertising.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {

void ItemBabyOrder::onStart() {
    auto& button = iconBabyOrder->node().require<ZLUIButton>();
    button.OnPointerClickCallBack_Completed.add(this, &ItemBabyOrder::TouchBabyOrder);
}

void ItemBabyOrder::Init(const ConfigBabyOrderInfo& info, Action<const ConfigBabyOrderInfo&> callBack) {
    // Only the address is kept, so the request must outlive this item.
    configBabyOrderInfo = &info;
    ItemBabyOrder_CallBack = std::move(callBack);
    iconBabyOrder->sprite = info.iconButton;
}

void ItemBabyOrder::Show(float delayTimeShow) {
    // An icon that is switched off is left out and gets no timer.
    if (!iconBabyOrder->node().isActive()) return;
    Nuvo::UtilsExtension::StartDelayMethod(*this, delayTimeShow,
                                           [this] { iconBabyOrder->node().require<ZLUIView>().ShowView(); });
}

void ItemBabyOrder::Reset() {
    iconBabyOrder->node().scale = Vec2(0);
}

void ItemBabyOrder::TouchBabyOrder() {
    ItemBabyOrder_CallBack(*configBabyOrderInfo);
}

void MenuPopup::onEnable() {
    // Listening lasts only while the menu is enabled, so the node must stay active until the
    // completion arrives.
    ZandleAdvertising::InterstitialAdCompleted.add(this, &MenuPopup::InterstitialAdCompleted);
}

void MenuPopup::onDisable() {
    ZandleAdvertising::InterstitialAdCompleted.remove(this);
}

void MenuPopup::Init(const ConfigBabyOrder& configBabyOrder, Action<const ConfigBabyOrderInfo&> callBack) {
    MenuPopup_CallBack = std::move(callBack);
    for (std::size_t i = 0; i < listBabyOrders.size(); ++i)
        listBabyOrders[i]->Init(configBabyOrder.listConfigBabyOrders.at(i), {this, &MenuPopup::ItemBabyOrder_CallBack});
}

void MenuPopup::ShowPopup() {
    // Forgets the choice of an earlier opening, so that closing the menu without choosing reports
    // nothing.
    configbabyOrderInfo_CallBack = nullptr;
    for (const Ref<ItemBabyOrder>& item : listBabyOrders) item->Reset();
    ShowPanel();
}

void MenuPopup::ShowPopup_Finished() {
    if (!listBabyOrders.empty()) listBabyOrders.back()->node().setActive(true);
    // The icons pop in one after another: the first without delay, the second after 0.05 seconds,
    // the third after 0.1.
    for (std::size_t i = 0; i < listBabyOrders.size(); ++i) listBabyOrders[i]->Show(float(i) * 0.05f);
    MenuPanel::ShowPopup_Finished();
}

void MenuPopup::HidePopup_Finished() {
    MenuPanel::HidePopup_Finished();
    if (configbabyOrderInfo_CallBack) MenuPopup_CallBack(*configbabyOrderInfo_CallBack);
}

void MenuPopup::ItemBabyOrder_CallBack(const ConfigBabyOrderInfo& info) {
    // Stored before either branch, because the later steps (the interstitial's name, the scene to
    // load, the report after hiding) read the choice from here.
    configbabyOrderInfo_CallBack = &info;
    if (info.nameScene == Config::GAME_SCENE::MenuMiniGame) {
        uiMiniGame->Show();
        popup->HideView();
    } else {
        CoverWith(*chooseBaby);
        chooseBaby->ShowPopup(info, {this, &MenuPopup::BabyPicked});
    }
}

void MenuPopup::BabyPicked() {
    // Raised before the request, so that a completion arriving during the call is still
    // recognised. For the Diaper scene the name passed ends in "_to_diaper".
    isAwaitingFacade = true;
    ZandleAdvertising::ShowInterstitialAd(nameOf(Config::ADS_TYPE::menu_choosebaby_to_) +
                                          lowerCase(nameOf(configbabyOrderInfo_CallBack->nameScene)));
    Config::resetEatQuest();
}

void MenuPopup::InterstitialAdCompleted() {
    // The hub scene listens to the same event, so completions that this menu did not ask for are
    // ignored. Testing and clearing in one step lets one pick load one scene.
    if (!std::exchange(isAwaitingFacade, false)) return;
    GameSceneManager::instance().LoadNextScene(configbabyOrderInfo_CallBack->nameScene);
    ZandleManager::instance->LogCharacter(lowerCase(nameOf(Config::currBabyType)));
}

} // namespace nursery
