/*
 * Puts together a soap zone: a round area with one tuft of foam already inside, and two prefabs
 * from which more bubbles can be made.
 */
#include "scenes/feeding/soap/soap_zone.h"

#include "engine/graphics/sprite_renderer.h"

namespace nursery {
namespace {

Prefab bubble(const std::string& sprite, int order) {
    return {"bubble", [=](Node& node) {
                node.add<SpriteRenderer>(Sprite::load(sprite)).sortingOrder = order;
                node.add<Eat_HandWashing_ItemSoap>();
            }};
}

} // namespace

Eat_HandWashing_GroupItemSoap& addSoapZone(Node& parent, Vec2 at, const SoapZoneLook& look) {
    // Cycles through three foam pictures by counting the parent's children before this zone joins
    // them: with 4 children, 4 % 3 + 1 = 2 gives "Soap/foam2".
    const std::string tuft = "Soap/foam" + std::to_string(parent.children().size() % 3 + 1);
    Node& node = parent.addChild("soap zone", at);
    node.add<Collider>(Shape::circle(look.radius));
    bubble(tuft, look.order).instantiate(node);

    auto& zone = node.add<Eat_HandWashing_GroupItemSoap>();
    zone.itemSoap1_Prefab = bubble("Soap/suds", look.order);
    zone.itemSoap2_Prefab = bubble("Soap/bubble", look.order + 1);
    return zone;
}

} // namespace nursery
