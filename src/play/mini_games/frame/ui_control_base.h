#pragma once

#include "engine/text/text.h"
#include "hub/dialogs/ui_quit.h"
#include "play/mini_games/frame/end_popups.h"

namespace nursery {

/// A mini game's display: the time left, the score and the popups.
class UIControlBase : public Component {
public:
    Ref<Text> txtTime;
    /// Absent from a game that counts no points.
    Ref<Text> txtScore;
    Ref<MiniGame::UIWin> UiWin;
    Ref<MiniGame::UIGameOver> UiGameOver;
    Ref<UIQuit> uiQuit;

    void ShowScore(int score, int max);
    void ShowTime(float t);
    void ShowWin() { UiWin->Show(); }
    void ShowGameOver() { UiGameOver->Show(); }
};

} // namespace nursery
