/*
 * Lets the player pick a baby for an activity. Each opening matches the babies against the
 * request, disabling and greying those it does not suit, then stores the action to run. A pick
 * records the baby's type globally and runs that action.
 */
#include "hub/menu/menu_choose_baby.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/control.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"

namespace nursery {

void MenuChooseBaby::onStart() {
    MenuPanel::onStart();
    for (int id = 0; id < int(btnBaby.size()); ++id) btnBaby[id]->onClick.add(this, [this, id] { OnClickBaby(id); });
}

void MenuChooseBaby::ShowPopup(const ConfigBabyOrderInfo& dataBaby, Action<> action) {
    for (std::size_t id = 0; const Ref<Button>& button : btnBaby) {
        auto& baby = button->node().parent()->require<SkeletonGraphic>();
        // The type tested here comes from the baby's skin name, while a pick uses the button's
        // position. The two must agree.
        button->interactable = dataBaby.suits(parseEnum<Config::BABY_TYPE>(baby.initialSkinName()));
        baby.color = button->interactable ? Color::white() : Color{0.5f, 0.5f, 0.5f, 1};
        veils.at(id++)->setActive(!button->interactable);
    }
    node().setActive(true);
    onClickBaby = std::move(action);
    ShowPanel();
}

void MenuChooseBaby::OnClickBaby(int id) {
    Config::SetTutHandGuide(Config::TUT_HANDGUIDE::MENU_QUEST);
    // Set before the action runs, so that whatever the action starts already finds the picked
    // baby.
    Config::currBabyType = Config::BABY_TYPE(id);
    onClickBaby();
    Config::isCompleteQuestTemp = false;
}

} // namespace nursery
