#pragma once

#include "engine/scene/node.h"

namespace nursery::WearShower {

/// Any of the four tools that dry and groom the baby.
class ItemTowel : public Component {
public:
    enum Type { Towel, Dryer, Comb, Powder };

    Type type = Towel;
    /// Shown while the tool is held; optional.
    Ref<Node> eff;
    bool isSelect = false;

    void Select();
    void UnSelect();

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    static Routine IHide();
};

} // namespace nursery::WearShower
