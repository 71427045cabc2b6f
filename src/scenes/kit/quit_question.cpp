#include "scenes/kit/quit_question.h"

#include "scenes/kit/ui.h"

namespace nursery {

UIQuit& addQuitQuestion(Node& canvas) {
    const PopupParts popup = addPopup(canvas, "quit question", {680, 560}, PopupClose::None);
    UIQuit& quit = popup.root.add<UIQuit>();
    quit.view = popup.view;
    addTermLabel(popup.panel, "question", "Quit", {0, 205}, {580, 70}, 44);
    addImage(popup.panel, "house", "Dialogs/going_home", {0, 30});

    const auto addAnswer = [&](std::string name, Icon icon, float x, void (UIQuit::*answer)()) {
        ZLUIButton& button = addRoundButton(popup.panel, std::move(name), icon, {x, -172});
        button.node().scale = Vec2(1.25f);
        button.OnPointerClickCallBack_Completed.add(&quit, answer);
    };
    addAnswer("yes", Icon::Yes, -130, &UIQuit::OnClickYes);
    addAnswer("no", Icon::No, 130, &UIQuit::OnClickNo);
    return quit;
}

} // namespace nursery
