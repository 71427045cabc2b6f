#pragma once

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace nursery::Nuvo {

/// A picture to be dragged to its place, or that place. A waiting piece shakes now and then to catch the eye.
class ItemNumber : public Component {
public:
    /// The picture's name, which a piece shares with its place.
    std::string id;
    /// A piece; otherwise a place.
    bool isDrag = false;
    Ref<SpriteRenderer> render;
    Ref<Collider> box;
    Vec2 scaleStart{0.7f}, scaleDrag{1};
    bool isDraging = false;

    void Init(std::string id, Sprite icon);
    void AutoAnim();
    /// Called in each frame of a drag.
    void StartDrag();
    void EndDrag();

    void Enable() { render->setEnabled(true); }
    void Disable() { render->setEnabled(false); }
    /// As a place, whether this is where a piece belongs.
    bool wants(const ItemNumber& piece) const { return !isDrag && id == piece.id; }
    /// As a place, takes over the picture of a piece.
    void take(ItemNumber& piece);
    void SetIcon(Sprite icon) { render->sprite = std::move(icon); }
    /// False once a piece has been placed.
    bool hasIcon() const { return bool(render->sprite); }

private:
    void holdStill();
    void rest();
};

using ItemNumbers = std::vector<Ref<ItemNumber>>;

/// Gives each slot in turn a name drawn out of `names`, and its picture, for as long as there are any.
void deal(const ItemNumbers& slots, std::vector<std::string>& names,
          const std::function<Sprite(const std::string&)>& pictureOf);
bool areAllPlaced(const ItemNumbers& slots);

} // namespace nursery::Nuvo
