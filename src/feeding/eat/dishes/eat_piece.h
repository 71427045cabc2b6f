#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "foundations/config/enums.h"
#include "foundations/props/zl_item_drag.h"

namespace nursery {

/// What the child carries to the baby's mouth: a food, a spoon or a drink. Letting go of it there, or holding it there
/// for a while, is a bite unless the baby refuses.
class EatPiece : public ZLItemDrag {
public:
    using Report = Config::MOUSE_ITEM_TYPE;

    /// Its shadow on the table, if it has one of its own.
    Ref<Node> shadow;

    void InitCallBack(Action<Report> callback) { report = std::move(callback); }
    /// Lets go for a child who keeps holding the piece in the mouth.
    Routine Auto_EatFood();
    void Stop_AutoEatFood() { autoEat_.stop(); }

    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;

protected:
    virtual void Pressed() { report(Report::MOUSE_DOWN); }
    /// The piece is back in its place.
    virtual void Released(bool isBite) = 0;
    /// Whether it can be picked up again once it has let go by itself.
    virtual bool ComesBack() const = 0;

    /// Shows the piece and makes it draggable.
    void Offer();
    /// Nothing of it is left.
    void Vanish();
    static void EndLook();

    Action<Report> report;

private:
    void SetLifted(bool isLifted);

    RoutineHandle autoEat_;
};

/// A piece that gives several bites. A press takes one on trust, and a release that is no bite gives it back.
class EatCountedPiece : public EatPiece {
public:
    int bitesLeft = 0;
    /// Draws the eye while bites are left.
    Ref<Node> glints;

protected:
    void Serve(int bites);
    void Pressed() override;
    void Released(bool isBite) override;
    bool ComesBack() const override { return bitesLeft > 0; }
    /// Shows the piece at rest, with what is left.
    virtual void Show() {}
};

/// A piece that is gone after one bite.
class EatMorsel : public EatPiece {
protected:
    void Released(bool isBite) override;
    bool ComesBack() const override { return node().isActive(); }
};

} // namespace nursery
