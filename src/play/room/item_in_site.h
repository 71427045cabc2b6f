#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nursery {

/// A toy of the play room.
class ItemInSite : public Component {
public:
    /// The key of its reaction record, and of its board game.
    int id = 0;
    /// "3" is the hat; "9" has the baby drop what it is doing.
    std::string idUnlock;
    bool hasMiniGame = false;
    bool isBabyPlayAnim = true;
    /// The first two come before the previous toy is put away, and the last after the room has answered.
    Event<> onSelect, onSelectBeforeUnSelect, onSelectAfterUnselect;
    Event<> onUnSelect;

    /// Gives whether the baby reacts.
    bool Select();
    void UnSelect();
};

} // namespace nursery
