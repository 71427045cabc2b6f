/*
 * Turns a drag into a bite. A press lifts the piece and draws the baby's look to it; a release
 * puts it down and calls `Released`, where the subclass settles the bite and reports it. Touching
 * the open mouth starts a timer that ends in the same release. `InitCallBack` belongs before the
 * first touch.
 */
#include "feeding/eat/dishes/eat_piece.h"

#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "feeding/eat/eat_scene.h"

namespace nursery {
namespace {

constexpr float autoEatSeconds = 4;

bool isOpenMouth(const Collider& other) {
    return other.node().tag == "MouthOpen";
}

} // namespace

void EatPiece::onPointerDown() {
    ZLItemDrag::onPointerDown();
    SetLifted(true);
    Pressed();
    EatScene::Ins->SetBabyLookTarget(node());
}

void EatPiece::onPointerUp() {
    // Without this guard, a finger lifted after the timed release could run `Released` a second
    // time.
    if (!isCheckMouseDown) return;
    Stop_AutoEatFood();
    ZLItemDrag::onPointerUp();
    SetLifted(false);
    Released(isCheckCollison && !EatScene::Ins->isKhongAn);
}

void EatPiece::onTriggerEnter(Collider& other) {
    ZLItemDrag::onTriggerEnter(other);
    if (!isOpenMouth(other)) return;
    report(Report::TRIGGER_ENTER);
    // Coming back into the mouth starts the full 4 seconds again, with one timer at a time.
    Stop_AutoEatFood();
    autoEat_ = start(Auto_EatFood());
}

void EatPiece::onTriggerExit(Collider& other) {
    ZLItemDrag::onTriggerExit(other);
    // Jumping home after a bite, or being cleared away, must not interrupt what the baby does next.
    if (!isOpenMouth(other) || isCheckMouseUp || !isActiveAndEnabled()) return;
    report(Report::TRIGGER_EXIT);
    Stop_AutoEatFood();
}

void EatPiece::onDisable() {
    // Cleared away in mid-air, it would be served there the next time.
    if (!isCheckMouseDown) return;
    // Calls the base directly, so `Released` does not run and nothing is reported.
    ZLItemDrag::onPointerUp();
    SetLifted(false);
}

Routine EatPiece::Auto_EatFood() {
    co_await seconds(autoEatSeconds);
    onPointerUp();
    SetItemDrag_Disable();
    ResetPosition();
    // Asked last, because by now `Released` has settled the count or hidden the piece.
    if (ComesBack()) SetItemDrag_Enable();
}

void EatPiece::Offer() {
    node().setActive(true);
    SetItemDrag_Enable();
}

void EatPiece::Vanish() {
    SetItemDrag_Disable();
    node().setActive(false);
}

void EatPiece::EndLook() {
    EatScene::Ins->SetBaby_EndLookTarget();
}

void EatPiece::SetLifted(bool isLifted) {
    // Putting down moves all renderers to `Default`, whatever layer they had before.
    for (Renderer* part : node().getAllInChildren<Renderer>()) part->sortingLayer = isLifted ? "Drag" : "Default";
    if (shadow) shadow->setActive(!isLifted);
}

void EatCountedPiece::Serve(int bites) {
    bitesLeft = bites;
    glints->setActive(true);
    Offer();
    Show();
}

void EatCountedPiece::Pressed() {
    EatPiece::Pressed();
    --bitesLeft;
}

void EatCountedPiece::Released(bool isBite) {
    // With 3 bites a press leaves 2; a miss makes it 3 again, and a bite keeps the 2.
    if (!isBite) ++bitesLeft;
    report(isBite ? Report::MOUSE_UP : Report::MOUSE_UP_NONE);
    if (bitesLeft <= 0) {
        glints->setActive(false);
        SetItemDrag_Disable();
        EndLook();
    }
    // Runs at 0 as well, which lets a subclass show its leftover.
    Show();
}

void EatMorsel::Released(bool isBite) {
    // Hidden before the report, so the owner's handler already finds it gone.
    if (isBite) Vanish();
    report(isBite ? Report::MOUSE_UP : Report::MOUSE_UP_NONE);
}

} // namespace nursery
