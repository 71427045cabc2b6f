#pragma once

#include <vector>

#include "engine/base/event.h"
#include "foundations/ui/ui_mini_game_base.h"

namespace nursery {

class Text;

/// The multiplication that both forms of the parental gate ask.
class GateQuestion {
public:
    Ref<Text> txtAsk;
    /// Each shows its number in a text below it.
    std::vector<Ref<ZLUIButton>> btnAns;
    int indexTrue = 0;

protected:
    /// Asks until the answer is right, with a new question after each wrong one. `gate` owns the listeners.
    void LoadQuestion(Component& gate);
    virtual void AnswerTrue() = 0;
    ~GateQuestion() = default;

private:
    bool isInit = false;
};

/// The parental gate. It calls back once it has gone, and only after a right answer.
class UIConfirm : public UIMiniGameBase, public GateQuestion {
public:
    Action<bool> onComplete;
    bool isAnwerTrue = false;

    using UIMiniGameBase::Show;
    void Show(Action<bool> continuation);
    void HideView_Finished() override;

private:
    void AnswerTrue() override;
};

/// A second form of the gate, which calls back at once and then hides.
class UIAskYourParent : public UIMiniGameBase, public GateQuestion {
public:
    Action<bool> onComplete;

    using UIMiniGameBase::Show;
    void Show(Action<bool> continuation);

private:
    void AnswerTrue() override;
};

} // namespace nursery
