#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundations/config/config.h"

namespace nursery {

/// Shows the boy's or the girl's version of a picture, by the baby that the activity is for.
template <class Picture>
class ChangeSpriteBaby : public Component {
public:
    ChangeSpriteBaby() = default;
    ChangeSpriteBaby(Picture& image, Sprite iconBoy, Sprite iconGirl)
        : iconBoy(std::move(iconBoy)), iconGirl(std::move(iconGirl)), image(image) {}

    Sprite iconBoy, iconGirl;
    Ref<Picture> image;

    void onStart() override { image->sprite = Config::isBoy() ? iconBoy : iconGirl; }
};

using RenderChangeSpriteBaby = ChangeSpriteBaby<SpriteRenderer>;
using UIChangeSpriteBaby = ChangeSpriteBaby<Image>;

} // namespace nursery
