#pragma once

#include "engine/particles/particle_system.h"
#include "play/mini_games/frame/mini_game_base.h"
#include "play/shared/item_number.h"

namespace nursery::MiniGame4 {

/// Pictures are dealt a few at a time, and each is to be laid on its shadow. The last one wins; there are no points.
class MiniGameScene4 : public MiniGameBase {
public:
    LayerMask layerItem = 0;
    /// From the finger to the piece that it carries.
    Vec2 offsetMouse{0, 1};
    std::vector<Ref<Nuvo::ItemNumber>> itemDrag, itemShadow;
    Ref<ParticleSystem> effectCorrect, effectDoneAll;
    /// Pictures placed so far.
    int correct = 0;

    void Init() override;
    /// The picture of a name, or else the first.
    Sprite FindNumber(const std::string& id) const;
    void SpawnNumber();
    void CheckResetNumber();

    void onUpdate() override;

private:
    void layOutShadows();
    void pickUp();
    void drop(Nuvo::ItemNumber& piece);

    Ref<Nuvo::ItemNumber> _itemNumber;
    Vec2 posStartItem{0};
    std::vector<Sprite> dataItemNormal, dataItemShadow;
    /// The names that are still to be dealt.
    std::vector<std::string> listIdNumber;
};

} // namespace nursery::MiniGame4
