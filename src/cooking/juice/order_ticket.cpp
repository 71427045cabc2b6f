/*
 * Animates an order ticket, a card whose lines show fruits and get ticked off. The group fills its
 * lines with sprites, pops the card in and lets callbacks in that sequence pop the lines in one
 * after another. Deliveries arrive by sprite name, stamp the matching lines and raise a counter,
 * and the third starts the closing routine, which stamps the large tick, reports and shrinks the
 * card. Views and ticks run on separate handles, and a new animation on a handle first kills the
 * one before it.
 */
#include "cooking/juice/order_ticket.h"

#include <algorithm>

#include "engine/base/dice.h"

namespace nursery {
namespace {

float tilt() {
    return dice::real(10, 20);
}

/// Ends what a handle ran, and gives it a new, empty sequence.
Sequence renew(Tween& handle, Component& owner) {
    // The kill comes before the handle is overwritten, because afterwards the old sequence could
    // no longer be reached and would keep moving the same node.
    handle.kill();
    Sequence sequence = tween::sequence(owner);
    handle = sequence;
    return sequence;
}

// Brings scale to 1 and rotation to 0 together, so the caller must first have set the node small
// and tilted. With at = 0.1 both tweens end at 0.6.
Sequence popIn(const Sequence& sequence, float at, Node& node, Ease turning = Ease::OutBack) {
    return sequence.insert(at, tween::scale(node, 1, 0.5f).ease(Ease::OutBack))
        .insert(at, tween::rotate(node, 0, 0.5f).ease(turning));
}

// Prepares the tick at once, then grows it from 0.1 to 0.6 and fades it in from 0.1 to 0.5. The
// sequence is returned so that a caller can add later steps, as ShowTickFinished does.
Sequence stamp(const Sequence& sequence, SpriteRenderer& tick) {
    tick.node().setActive(true);
    tick.node().scale = Vec2(0);
    tick.color.a = 0;
    sequence.insert(0.1f, tween::scale(tick.node(), 1, 0.5f).ease(Ease::OutBack))
        .insert(0.1f, tween::fade(tick, 1, 0.4f))
        .ease(Ease::OutQuad);
    return sequence;
}

} // namespace

void EatMakeFruitJuice_Smoothie_OderItem::ResetView() {
    node().scale = Vec2(0);
    icon->node().setActive(false);
    tick->node().setActive(false);
}

void EatMakeFruitJuice_Smoothie_OderItem::ShowFruit() {
    ResetView();
    node().setActive(true);
    // ResetView has just hidden the icon along with the tick, so the icon must be switched on
    // again here.
    icon->node().setActive(true);
    node().rotation = tilt();
    popIn(renew(sequence_ShowView, *this), 0.1f, node());
}

void EatMakeFruitJuice_Smoothie_OderItem::ShowResetFruit(Sprite sprite) {
    // The sprite is held by value because the callback runs after this method has returned.
    const auto swap = [this, sprite = std::move(sprite)] {
        InitFruit(sprite);
        tick->node().setActive(false);
    };
    // The line shrinks from 0 to 0.2, changes its fruit at 0.2 when its scale is 0, and grows back
    // from 0.25 to 0.75, so the change itself isn't seen.
    const Sequence shrink = renew(sequence_ShowView, *this)
                                .insert(0, tween::scale(node(), 0, 0.2f))
                                .insert(0, tween::rotate(node(), tilt(), 0.2f))
                                .insertCallback(0.2f, swap);
    popIn(shrink, 0.25f, node());
}

void EatMakeFruitJuice_Smoothie_OderItem::SetFinished() {
    stamp(renew(sequence_ShowTick, *this), *tick);
}

void EatMakeFruitJuice_Smoothie_OrderGroup::InitListOrder(const std::vector<Sprite>& sprites) {
    node().setActive(true);
    // There must be at least as many sprites as lines, since at() throws on a missing one. Surplus
    // sprites are ignored.
    for (std::size_t i = 0; i < listOrderItems.size(); ++i) listOrderItems[i]->InitFruit(sprites.at(i));
    InitView();
}

void EatMakeFruitJuice_Smoothie_OrderGroup::ShowResetListOrder(const std::vector<Sprite>& sprites) {
    // The count starts over here because this path bypasses InitView_ShowViews, and the card
    // itself stays as it is.
    countFinish = 0;
    for (std::size_t i = 0; i < listOrderItems.size(); ++i) listOrderItems[i]->ShowResetFruit(sprites.at(i));
}

void EatMakeFruitJuice_Smoothie_OrderGroup::InitView() {
    orderGroup->setActive(false);
    orderGroup->scale = Vec2(0);
    tick->node().setActive(false);
    for (const auto& line : listOrderItems) line->node().setActive(false);
    InitView_ShowViews();
}

void EatMakeFruitJuice_Smoothie_OrderGroup::InitView_ShowViews() {
    countFinish = 0;
    orderGroup->setActive(true);
    orderGroup->rotation = tilt();
    const Sequence show = popIn(renew(sequence_ShowView, *this), 0.1f, *orderGroup, Ease::OutQuad);
    // Line i appears at 0.6 + 0.2 * i in the sequence, so three lines come at 0.6, 0.8 and 1.0.
    // The first starts where the card's own tweens end.
    for (std::size_t i = 0; i < listOrderItems.size(); ++i)
        show.insertCallback(0.6f + 0.2f * float(i),
                            {listOrderItems[i].get(), &EatMakeFruitJuice_Smoothie_OderItem::ShowFruit});
    show.ease(Ease::OutBack);
}

void EatMakeFruitJuice_Smoothie_OrderGroup::SetFruitItemFinish(const std::string& name) {
    // Two lines with the same fruit are both ticked by a single delivery, which still counts once.
    for (const auto& line : listOrderItems)
        if (line->icon->sprite.name() == name) line->SetFinished();
    // The exact comparison starts the ending once: a fourth delivery makes the count 4 and does
    // nothing more.
    if (++countFinish == 3) SetOrderGroupFinished();
}

void EatMakeFruitJuice_Smoothie_OrderGroup::SetOrderGroupFinished() {
    start(ShowTickFinished());
}

// Compares names and ignores ticks, so a fruit that was already delivered still matches. An empty
// list gives false.
bool EatMakeFruitJuice_Smoothie_OrderGroup::CheckFruitItem(const std::string& name) const {
    return std::any_of(listOrderItems.begin(), listOrderItems.end(),
                       [&](const auto& line) { return line->icon->sprite.name() == name; });
}

Routine EatMakeFruitJuice_Smoothie_OrderGroup::ShowTickFinished() {
    tick->node().scale = Vec2(0);
    // This second leaves room for the last line's own stamp, which ends at 0.6.
    co_await seconds(1);
    // On the sequence, the tick is done at 0.6, the callback fires at 0.7 and the card shrinks
    // from 1 to 1.5. The group's node is switched off on completion, so the report goes out while
    // the card is still visible.
    stamp(renew(sequence_ShowTick, *this), *tick)
        .insertCallback(0.7f, [this] { EatMakeFruitJuice_Smoothie_OrderGroup_CallBack(); })
        .insert(1, tween::scale(*orderGroup, 0, 0.5f).ease(Ease::OutQuart))
        .onComplete(this, [this] { node().setActive(false); });
}

} // namespace nursery
