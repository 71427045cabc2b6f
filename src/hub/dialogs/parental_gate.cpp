/*
 * Asks a multiplication and lets the caller continue only after the right answer. Showing either
 * form stores the continuation, draws a question and opens the view; a right tap reaches the
 * form's own AnswerTrue, a wrong one draws a new question. UIConfirm notes the success and reports
 * it when the hiding has finished, while UIAskYourParent reports before it hides.
 */
#include "hub/dialogs/parental_gate.h"

#include <fmt/core.h>

#include "engine/base/dice.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery {
namespace {

int wrongAnswer(int product) {
    // Starting at the product forces at least one draw. For 7 X 8, a draw of 56 is thrown away and
    // repeated.
    int number = product;
    while (number == product) number = dice::between(10, 98);
    return number;
}

} // namespace

void GateQuestion::LoadQuestion(Component& gate) {
    const int a = dice::between(5, 9), b = dice::between(5, 9);
    txtAsk->text = fmt::format("{} X {} = ?", a, b);
    indexTrue = dice::index(btnAns.size());

    for (int index = 0; index < int(btnAns.size()); ++index) {
        ZLUIButton& button = *btnAns[index];
        button.node().getInChildren<Text>()->text = std::to_string(index == indexTrue ? a * b : wrongAnswer(a * b));
        // Later questions change only the texts. Adding the listeners again would make one tap
        // answer several times. The listener reads indexTrue when tapped, so it judges by the
        // current question.
        if (isInit) continue;
        button.OnPointerClickCallBack_Completed.add(gate, [this, &gate, index] {
            if (index == indexTrue) return AnswerTrue();
            // The gentle "no" of a wrong choice everywhere else, so that a parent hears that the answer was taken.
            SoundManager::Ins().PlaySound(AudioType::Eat_chon_sai, nameOf(Config::GAME_SCENE::Eat));
            LoadQuestion(gate);
        });
    }
    isInit = true;
}

void UIConfirm::Show(Action<bool> continuation) {
    isAnwerTrue = false;
    onComplete = std::move(continuation);
    LoadQuestion(*this);
    Show();
}

void UIConfirm::AnswerTrue() {
    isAnwerTrue = true;
    Hide();
}

void UIConfirm::HideView_Finished() {
    // Hiding without a right answer ends here silently, and the continuation does not run.
    if (isAnwerTrue) onComplete(true);
    UIMiniGameBase::HideView_Finished();
}

void UIAskYourParent::Show(Action<bool> continuation) {
    onComplete = std::move(continuation);
    LoadQuestion(*this);
    Show();
}

void UIAskYourParent::AnswerTrue() {
    onComplete(true);
    Hide();
}

} // namespace nursery
