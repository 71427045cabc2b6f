#pragma once

#include <vector>

#include "play/boards/drag_board.h"
#include "play/boards/train_item.h"

namespace nursery::Nuvo {

/// One load of a train.
struct DataTrain {
    int id = 0;
    Sprite icon;
};

/// All the loads of one train.
struct DataTrains {
    std::vector<DataTrain> dataTrains;
};

/// The train puzzle: each piece of the tray goes onto its silhouette.
class TrainControl : public DragBoard<TrainItemPeace> {
public:
    TrainControl() : DragBoard({0, 0.5f}) {}

    std::vector<Ref<TrainItem>> trains;
    int currentTrain = 0;
    std::vector<Ref<TrainItemPeace>> trainItemPeacesDrag;
    /// In the order of `trains`.
    std::vector<DataTrains> dataTrains;
    /// The tray.
    Ref<Node> bgDrag;

    static constexpr Vec2 trayPosition{2.24f, 0};

    void StartGame() override;
    void EndGame(bool isWin) override;
    void SpawnPeacesDrag();

private:
    bool pickUp(TrainItemPeace& piece) override;
    void drop(TrainItemPeace& piece, const Collider* under, Vec2 at) override;
    void onLoaded();
};

} // namespace nursery::Nuvo
