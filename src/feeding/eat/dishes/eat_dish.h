#pragma once

#include "feeding/eat/dishes/eat_piece.h"

namespace nursery {

/// A plate or bowl. It counts what is left of the pieces below its node, and passes their reports on with that count.
class EatDish : public Component {
public:
    using Report = EatPiece::Report;
    using Owner = Action<int, Report>;

    /// Bites, or pieces.
    int left = 0;

protected:
    /// The pieces report to `handler`, and the dish to `owner`.
    void Connect(Owner owner, const Action<Report>& handler);
    void Pass(Report report) const { owner_(left, report); }

private:
    Owner owner_;
};

/// A dish that is eaten bite by bite from one piece, and counts along with it.
class EatBiteDish : public EatDish {
protected:
    void Serve(int bites);
    void PieceReported(Report report);
    /// The piece has been pressed.
    virtual void Take();
    /// Shows what is left in the dish itself.
    virtual void Show() {}
};

/// A dish of several pieces, which counts them as they are eaten up.
class EatPiecesDish : public EatDish {
protected:
    void Serve(int pieces);
    void PieceReported(Report report);
    /// Whether the owner hears of a press now.
    virtual bool PassesPress() const { return true; }
};

} // namespace nursery
