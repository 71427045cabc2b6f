#pragma once

#include <vector>

#include "engine/base/dice.h"
#include "engine/scene/node.h"

namespace nursery {

/// Shows one of some objects, drawn at the start.
class RandomItemStart : public Component {
public:
    std::vector<Ref<Node>> list;

    void onStart() override {
        const Ref<Node> drawn = dice::pick(list);
        for (const Ref<Node>& item : list) item->setActive(item == drawn);
    }
};

} // namespace nursery
