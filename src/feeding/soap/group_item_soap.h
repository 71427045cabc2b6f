#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "feeding/soap/item_soap.h"

namespace nursery {

/// A soap zone: a patch of skin or hair that foams when soap, a sponge or a hand passes. Its children are bubbles.
class Eat_HandWashing_GroupItemSoap : public Component {
public:
    Ref<Collider> groupSoapCollider2D;
    /// The contacts so far; 0 while it is unsoaped.
    int indexCollision = 0;
    /// The bubbles that further strokes add.
    Prefab itemSoap1_Prefab, itemSoap2_Prefab;
    /// Runs once, at the first contact.
    Action<> onTrigger;

    /// Makes the zone unsoaped.
    void Init(Action<> onTrigger);
    int GetIndexCollision() const { return indexCollision; }
    void HideAllItemSoap();

    void onCreate() override;
    void onStart() override { indexCollision = 0; }
    void onTriggerEnter(Collider& other) override;

private:
    void foamUp();
    void addBubble();
};

} // namespace nursery
