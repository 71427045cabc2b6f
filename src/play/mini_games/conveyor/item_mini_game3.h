#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace nursery::MiniGame3 {

/// An item that rides the belt, is carried, and ends in a basket.
class ItemMiniGame3 : public Component {
public:
    /// Its kind.
    int id = 0;
    Ref<SpriteRenderer> render;
    Ref<RigidBody> rib;
    /// Outside a basket it can be grabbed; inside, it is solid instead. So it scores once, and stirs no heap.
    Ref<Collider> grip, solid;
    Vec2 scaleInBasket{0.4f};

    void Init();
    void Select();
    void UnSelect();
    void PushToBasket(Node& basket, Vec2 posThrow);

    void onTriggerEnter(Collider& other) override;

private:
    void setInBasket(bool inBasket);

    /// The belt's carrier.
    Ref<Node> parent;
};

} // namespace nursery::MiniGame3
