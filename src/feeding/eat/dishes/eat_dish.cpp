/*
 * Keeps a dish's count in step with its pieces and hands their reports to the owner with that
 * count. `Connect` has to come before the first touch, since it sets both ends of that path. A
 * bite dish counts down at the press, a dish of pieces at the bite.
 */
#include "feeding/eat/dishes/eat_dish.h"

#include "feeding/eat/eat_scene.h"

namespace nursery {

void EatDish::Connect(Owner owner, const Action<Report>& handler) {
    owner_ = std::move(owner);
    for (EatPiece* piece : node().getAllInChildren<EatPiece>()) piece->InitCallBack(handler);
}

void EatBiteDish::Serve(int bites) {
    node().setActive(true);
    left = bites;
    Show();
}

void EatBiteDish::PieceReported(Report report) {
    if (report == Report::MOUSE_DOWN) return Take();
    if (report != Report::MOUSE_UP_NONE) return Pass(report);
    // The press took a bite too early, say from 5 to 4; this returns it to 5 without telling the
    // owner.
    ++left;
    Show();
}

void EatBiteDish::Take() {
    --left;
    Show();
    Pass(Report::MOUSE_DOWN);
}

void EatPiecesDish::Serve(int pieces) {
    node().setActive(true);
    left = pieces;
}

void EatPiecesDish::PieceReported(Report report) {
    switch (report) {
        case Report::MOUSE_DOWN:
            if (PassesPress()) Pass(report);
            break;
        case Report::MOUSE_UP:
            // Counted before it is passed on, so the owner hears of the last piece with 0.
            --left;
            Pass(report);
            if (left == 0) EatScene::Ins->SetBaby_EndLookTarget();
            break;
        case Report::MOUSE_UP2:
            // A bite that does not finish its piece: the owner hears of it, but `left` stays the
            // same.
            Pass(Report::MOUSE_UP);
            break;
        case Report::TRIGGER_ENTER:
        case Report::TRIGGER_EXIT:
            Pass(report);
            break;
        default:
            break;
    }
}

} // namespace nursery
