#pragma once

#include "hub/scene_base/home_scene_base.h"

namespace nursery {

class BabyManager;
class MenuPopup;
struct ConfigBabyOrder;

/// The hub: deals each baby a request, and starts the activity whose bubble is tapped.
class MenuScene : public HomeSceneBase {
public:
    /// The home button's node also carries a view, which is among `listViews`.
    Ref<ZLUIButton> homeBtn, menuBtn;
    const ConfigBabyOrder* configBabyOrders = nullptr;
    Ref<MenuPopup> menuPopup;
    /// In the order of dealing.
    std::vector<Ref<BabyManager>> listBabys;
    /// Where the hint hand may point, and its parent.
    std::vector<Ref<Node>> listQuestTranform;
    Ref<Node> tutTranformParent;

    void Init() override;
    void TouchHome();
    void TouchMenu();
    void ShowTutQuest();

    /// The music begins with the start instead.
    void onEnable() override {}
    void onStart() override;
    void onDestroy() override;

private:
    /// Deals the requests.
    Routine TestQuest();
    void ShowUnfinishedRequest();
    void HideView_Finished();
    void BabyManager_CallBack(BabyManager& baby);
    void InterstitialAdCompleted();

    /// The baby whose activity waits for the facade; empty at any other time.
    Ref<BabyManager> currBabyManager;
};

} // namespace nursery
