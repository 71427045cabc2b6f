/*
 * Implements a picture piece that alternates between rest, with a repeating shake, and a drag,
 * with the shake cancelled and the rotation reset. deal fills slots at random, and take empties a
 * piece, which areAllPlaced then counts as placed.
 */
#include "play/shared/item_number.h"

#include <algorithm>
#include <utility>

#include "engine/base/dice.h"
#include "engine/base/ranges.h"
#include "engine/tween/tween.h"

namespace nursery::Nuvo {

void ItemNumber::Init(std::string name, Sprite icon) {
    id = std::move(name);
    SetIcon(std::move(icon));
    if (!isDrag) return;
    holdStill();
    rest();
}

void ItemNumber::AutoAnim() {
    tween::shakeRotation(node(), 45, 1, 10, 90);
}

void ItemNumber::StartDrag() {
    node().scale = scaleDrag;
    // The scale above is set in every call; what follows must run once per drag.
    if (isDraging) return;
    box->setEnabled(false);
    holdStill();
    isDraging = true;
}

void ItemNumber::EndDrag() {
    rest();
    box->setEnabled(true);
}

void ItemNumber::take(ItemNumber& piece) {
    Enable();
    SetIcon(std::exchange(piece.render->sprite, {}));
}

void ItemNumber::holdStill() {
    cancelInvoke("AutoAnim");
    tween::kill(node());
    node().rotation = 0;
}

void ItemNumber::rest() {
    isDraging = false;
    node().scale = scaleStart;
    const int first = dice::between(2, 9);
    const int period = dice::between(4, 9);
    cancelInvoke("AutoAnim");
    invokeRepeating("AutoAnim", float(first), float(period), [this] { AutoAnim(); });
}

void deal(const ItemNumbers& slots, std::vector<std::string>& names,
          const std::function<Sprite(const std::string&)>& pictureOf) {
    for (const auto& slot : slots) {
        if (names.empty()) return;
        const auto drawn = names.begin() + dice::index(names.size());
        slot->Init(*drawn, pictureOf(*drawn));
        // Erased after its last use, since erase invalidates `drawn`. The removal also keeps one
        // entry from going to two slots.
        names.erase(drawn);
    }
}

bool areAllPlaced(const ItemNumbers& slots) {
    return ranges::none_of(slots, [](const auto& slot) { return slot->hasIcon(); });
}

} // namespace nursery::Nuvo
