#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace nursery {

/// Marks a prop that a controller picks up and puts down.
class ItemCheckMove : public Component {
public:
    int idItem = 0;

    virtual void Select() { logger::debug("Select Me"); }
    virtual void UnSelect() { logger::debug("UnSelect Me"); }
};

} // namespace nursery
