#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace nursery {

/// Keeps on the device only the part of its node's sprite, or of its image as drawn, that the camera can show: a
/// background is larger than any screen, and on a fine one its whole picture is the largest texture of a scene. It
/// follows the camera, the screen's shape, the node and a sprite that is set anew. A background that goes on moving out
/// of its part is kept whole.
class ShownPart : public Component {
public:
    /// Cuts the sprite down, or a bigger part of it once more is shown. Its builder calls it too, so that not even the
    /// first frame draws more.
    void follow();

    void onEnable() override { follow(); }
    void onStart() override { follow(); }
    void onUpdate() override { follow(); }

private:
    Sprite whole_;
    /// The part that is drawn, and how often the view has left a part.
    TexturePtr shown_;
    int cuts_ = 0;
    bool cut_ = false;
};

} // namespace nursery
