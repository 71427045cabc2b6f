/*
 * Grows foam by counting contacts: the first shows the bubbles already placed under the zone and
 * reports it as soaped, and later ones add random bubbles up to a cap. Init sets the count back to
 * 0 and supplies the callback that the next first contact uses up.
 */
#include "feeding/soap/group_item_soap.h"

#include <utility>

#include "engine/base/dice.h"
#include "engine/scene/node.h"
#include "feeding/hand_washing/hand_washing_scene.h"

namespace nursery {
namespace {

constexpr std::size_t mostBubbles = 6;

} // namespace

void Eat_HandWashing_GroupItemSoap::onCreate() {
    groupSoapCollider2D = node().get<Collider>();
}

void Eat_HandWashing_GroupItemSoap::Init(Action<> onTrigger) {
    indexCollision = 0;
    this->onTrigger = std::move(onTrigger);
}

void Eat_HandWashing_GroupItemSoap::HideAllItemSoap() {
    for (auto* bubble : node().getAllInChildren<Eat_HandWashing_ItemSoap>()) bubble->HideItemSoap();
}

void Eat_HandWashing_GroupItemSoap::onTriggerEnter(Collider& other) {
    const std::string& tag = other.node().tag;
    if (tag != "Soap" && tag != "BongTam" && tag != "Hand") return;
    // A hand can start the foam but not thicken it. From 4 children, the second and third soap
    // contacts bring 6, and later ones just raise the count.
    if (indexCollision++ == 0)
        foamUp();
    else if (tag != "Hand" && node().children().size() < mostBubbles)
        addBubble();
}

void Eat_HandWashing_GroupItemSoap::foamUp() {
    // The field is emptied before the call, so a callback that runs Init again keeps the new one.
    std::exchange(onTrigger, nullptr)();
    if (Eat_HandWashingScene::Ins) Eat_HandWashingScene::Ins->AddCountGroupItemSoap();
    for (auto* bubble : node().getAllInChildren<Eat_HandWashing_ItemSoap>()) {
        // One that was never active hides itself now, and not in the middle of its show.
        bubble->node().setActive(true);
        bubble->ShowItemSoap();
    }
}

void Eat_HandWashing_GroupItemSoap::addBubble() {
    const Prefab& kind = dice::between(0, 1) == 0 ? itemSoap1_Prefab : itemSoap2_Prefab;
    auto& bubble = kind.instantiate<Eat_HandWashing_ItemSoap>(node());
    bubble.node().position = {dice::real(-0.2f, 0.2f), dice::real(-0.2f, 0.2f)};
    bubble.ShowItemSoap();
}

} // namespace nursery
