#pragma once

#include <string>

#include "foundations/ui/popup_base.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery::MiniGame {

/// The popup at the end of a game: one button leads home, and one to the same game again.
class EndPopup : public PopupBase {
public:
    Ref<ZLUIButton> btnHome;

    void Show() override;

protected:
    virtual ZLUIButton& againButton() const = 0;
    void offerButtons(bool on);
    /// Hide the view, and then load the scene.
    void goHome();
    void playAgain();

private:
    void leaveFor(const std::string& scene);
};

/// The game is won.
class UIWin : public EndPopup {
public:
    Ref<ZLUIButton> btnReplay;

    void OnClickHome();
    void OnClickRestart();

    void onEnable() override;

private:
    ZLUIButton& againButton() const override { return *btnReplay; }
};

/// The time has run out. Its restart passes through the ad facade.
class UIGameOver : public EndPopup {
public:
    enum class TOUCH_BUTTON_TYPE { RESTART, HOME };

    Ref<ZLUIButton> btnRestart;
    TOUCH_BUTTON_TYPE touchButtonType = TOUCH_BUTTON_TYPE::HOME;

    void OnClickHome();
    void OnClickRestart();
    void InterstitialAdCompleted();

    void onCreate() override;
    void onDisable() override;

private:
    ZLUIButton& againButton() const override { return *btnRestart; }
};

} // namespace nursery::MiniGame
