#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "foundations/data/data_language.h"
#include "foundations/ui/ui_mini_game_base.h"

namespace nursery {

class Image;
class ScrollView;
class Text;
class Toggle;

/// One language's cell in the language popup.
class UILanguageCeil : public Component {
public:
    std::string code;
    Ref<Image> imgFlag;
    /// The language's own name for itself.
    Ref<Text> txtName;
    Ref<Toggle> toggle;

    /// `parent` carries the toggle group.
    void Init(const DataLanguage& language, Node& parent);

private:
    void Toggled(bool isOn);
};

/// The language popup.
class UILanguage : public UIMiniGameBase {
public:
    std::vector<DataLanguage> dataLanguage;
    Prefab cellPrefab;
    Ref<Node> content;
    Ref<ScrollView> scrollView;
    /// The list is held still for a second after it opens.
    bool canScroll = false;

    void Show() override;
    void OnClickClose() override;

    void onStart() override;
    void onUpdate() override;
};

} // namespace nursery
