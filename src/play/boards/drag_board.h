#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "play/room/play_in_site_mini_game_base.h"

namespace nursery::Nuvo {

/// A board whose pieces are dragged to their places. A piece has a `render`, a `box` and an `EndDrag()`. It goes back
/// to where it was picked up after every drop, and when the board closes under it.
template <class Piece>
class DragBoard : public PlayInSiteMiniGameBase {
public:
    /// The pieces and their places.
    LayerMask layerItem = 0;
    /// From the finger to the piece that it holds.
    Vec2 offsetMouse;
    Ref<ParticleSystem> effectCorrect;

    void onUpdate() override {
        if (!isPlaying()) return;
        if (pointer::pressed()) select(pieceAt(pointer::worldPosition()));
        if (!_itemNumber) return;
        if (pointer::held()) {
            _itemNumber->node().setWorldPosition(pointer::worldPosition() + offsetMouse);
            carry(*_itemNumber);
            return;
        }
        Piece& piece = *_itemNumber;
        const Vec2 at = piece.node().worldPosition();
        piece.box->setEnabled(false);
        const Collider* under = physics::raycast(at, layerItem);
        putBack();
        drop(piece, under, at);
    }

    void onDisable() override { putBack(); }

protected:
    explicit DragBoard(Vec2 offsetMouse) : offsetMouse(offsetMouse) {}

    /// A piece is pressed; false leaves it lying.
    virtual bool pickUp(Piece& piece) = 0;
    /// In each frame of the drag.
    virtual void carry(Piece&) {}
    /// The piece was let go at a place in the world, over a collider of the board or none.
    virtual void drop(Piece& piece, const Collider* under, Vec2 at) = 0;

    static Piece* pieceOf(const Collider* collider) { return collider ? collider->node().get<Piece>() : nullptr; }

    void showCorrectAt(Vec2 place) {
        effectCorrect->node().setWorldPosition(place);
        effectCorrect->play();
    }

private:
    /// Lifts the held piece over the others.
    static constexpr int heldOrder = 20;

    Piece* pieceAt(Vec2 place) const { return pieceOf(physics::raycast(place, layerItem)); }

    void select(Piece* piece) {
        if (!piece || !pickUp(*piece)) return;
        _itemNumber = piece;
        posStartItem = piece->node().position;
        piece->render->sortingOrder += heldOrder;
    }

    void putBack() {
        const Ref<Piece> piece = std::exchange(_itemNumber, nullptr);
        if (!piece) return;
        piece->EndDrag();
        piece->node().position = posStartItem;
        piece->render->sortingOrder -= heldOrder;
    }

    Ref<Piece> _itemNumber;
    /// In its parent's space, as the board may be sliding.
    Vec2 posStartItem{0};
};

} // namespace nursery::Nuvo
