#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace nursery {

class Button;
class SkeletonGraphic;
class Toggle;
class TrackEntry;
class UIConfirm;
class UIInfoGame;
class UILanguage;
class ZLUIButton;
class ZLUIView;

/// The title screen: the logo, a baby, the play button and the fan of setting buttons.
class HomeScene : public Component {
public:
    static inline Ref<HomeScene> Ins;

    std::vector<Ref<ZLUIView>> listViews;
    /// Its node also carries a view, which is among `listViews`.
    Ref<ZLUIButton> playBtn;
    Ref<Button> btnSetting;
    /// The fan; each button's place in it is its place among its siblings.
    Ref<Toggle> btnSound, btnMusic;
    Ref<Button> btnInfo, btnShare, btnLanguage;
    Ref<UILanguage> uiLanguage;
    Ref<UIInfoGame> uiInfoGame;
    Ref<SkeletonGraphic> logoAnimation, babyAnimation;
    Ref<UIConfirm> uIAskYourParent;
    /// The fan is open.
    bool isSetting = false;

    void ShowViews();
    void HideViews();
    void TouchPlay();
    /// With `isStart`, at once.
    void ShowSettingButtons(bool isStart);
    void OnClickSound(bool isOn);
    void OnClickMusic(bool isOn);
    /// Puts up the parental gate, and goes on after a right answer.
    void AskParent(Action<> then);
    void OpenLinkOurGame(const std::string& link);

    void onCreate() override { Ins = this; }
    void onStart() override;

private:
    void ShowView_Finished();
    void HideView_Finished();
    void LogoAnimation_Completed(TrackEntry& entry);
    void OnClickSetting();
    void OnClickInfo();
    void OnClickShare();
    void OnClickLanguage();
    Routine ShowBaby_IEnumerator();
};

} // namespace nursery
