#pragma once

#include <vector>

#include "engine/base/event.h"
#include "hub/menu/menu_panel.h"

namespace nursery {

class Button;
struct ConfigBabyOrderInfo;

/// The popup in which the player picks the baby for an activity.
class MenuChooseBaby : public MenuPanel {
public:
    /// In the order of the baby types. The parent of each shows its baby.
    std::vector<Ref<Button>> btnBaby;
    /// In the same order: each pales a baby that cannot be picked.
    std::vector<Ref<Node>> veils;
    Action<> onClickBaby;

    /// Greys out the babies whom the activity does not suit; `action` runs after a pick.
    void ShowPopup(const ConfigBabyOrderInfo& dataBaby, Action<> action);
    void OnClickBaby(int id);

    void onStart() override;
};

} // namespace nursery
