#pragma once

#include <string>
#include <vector>

#include "play/boards/drag_board.h"
#include "play/shared/item_number.h"

namespace nursery::Nuvo {

/// A number's name and picture.
struct DataNumberConnect {
    std::string id;
    Sprite icon;
};

/// The number board: the numbers are dealt a few at a time, and each goes to its own place.
class ConnectNumberControl : public DragBoard<ItemNumber> {
public:
    ConnectNumberControl() : DragBoard({0, 1}) {}

    std::vector<DataNumberConnect> dataNumber;
    /// Not yet dealt.
    std::vector<std::string> listIdNumber;
    /// The places, and the slots of a deal.
    std::vector<Ref<ItemNumber>> itemShadow, itemDrag;

    void StartGame() override;
    /// Deals, or wins when nothing is left to deal.
    void SpawnNumber();
    /// The first picture stands in for an unknown name.
    Sprite FindNumber(const std::string& id) const;
    void CheckResetNumber();

    void onEnable() override { anim->setBool("isWin", false); }

private:
    void startClosing() override { anim->setBool("isWin", true); }
    bool pickUp(ItemNumber& piece) override;
    void carry(ItemNumber& piece) override { piece.StartDrag(); }
    void drop(ItemNumber& piece, const Collider* under, Vec2 at) override;
};

} // namespace nursery::Nuvo
