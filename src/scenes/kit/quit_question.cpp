/*
 * Builds the quit question on a headed popup: a `UIQuit` on the popup's root is given its view and
 * gets the clicks of two round buttons, yes on the left and no on the right.
 */
#include "scenes/kit/quit_question.h"

#include "scenes/kit/ui.h"

namespace nursery {

UIQuit& addQuitQuestion(Node& canvas) {
    const PopupParts popup = addHeadedPopup(canvas, "quit question", {700, 520}, "Quit", PopupClose::None);
    UIQuit& quit = popup.root.add<UIQuit>();
    quit.view = popup.view;
    addImage(popup.panel, "house", "Dialogs/going_home", {0, 56});

    const auto addAnswer = [&](std::string name, Icon icon, float x, void (UIQuit::*answer)()) {
        ZLUIButton& button = addRoundButton(popup.panel, std::move(name), icon, {x, -152});
        // Takes the 100 pixel pictures to 125, with their middles 260 apart.
        button.node().scale = Vec2(1.25f);
        button.OnPointerClickCallBack_Completed.add(&quit, answer);
    };
    addAnswer("yes", Icon::Yes, -130, &UIQuit::OnClickYes);
    addAnswer("no", Icon::No, 130, &UIQuit::OnClickNo);
    return quit;
}

} // namespace nursery
