#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace nursery {

/// The base of the props that call their scene's controller as soon as they are pressed. Its node needs a collider.
class PressProp : public Component {
public:
    void setTouchable(bool touchable) { node().require<Collider>().setEnabled(touchable); }
};

} // namespace nursery
