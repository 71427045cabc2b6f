#pragma once

#include <vector>

#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "hub/picker/ui_item_group.h"

namespace nursery {

class BabyManager;

/// The base of most scenes' controllers: music, a back button to the hub, and views that appear after the start.
class HomeSceneBase : public Component {
public:
    /// Hidden at the start and shown 0.3 s later.
    std::vector<Ref<ZLUIView>> listViews;
    Ref<ZLUIButton> backBtn;
    /// The scene's item picker, where it has one.
    Ref<UIItemGroup> UiItemGroup;

    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

    virtual void Init();
    /// Makes the current baby from the prefab "Character/<type>".
    virtual BabyManager& SpawnBaby(Node& parent);
    virtual void ResetViews();
    virtual Routine ShowViews_IEnumerator();
    virtual void ShowViews();
    /// Returns to the hub.
    virtual void TouchBack();
};

} // namespace nursery
