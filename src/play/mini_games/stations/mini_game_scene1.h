#pragma once

#include "engine/scene/prefab.h"
#include "play/mini_games/frame/mini_game_base.h"
#include "play/mini_games/stations/item_mini_game1.h"

namespace nursery::MiniGame1 {

using UIControl = UIControlBase;

/// An activity, and its picture in a bubble.
struct QuestInfo {
    int id;
    Sprite icon;
};

/// Babies line up, and each is to be carried to the activity that it wants.
class MiniGameScene1 : public MiniGameBase {
public:
    LayerMask layerBaby = 0, layerItem = 0;
    Prefab babyQuestPrefab;
    /// The first slot. The slots lie its x times `paddingBabyQuest` apart.
    Ref<Node> posStartBabyQuest;
    float paddingBabyQuest = 1;
    int maxBabyQuest = 5;
    /// Seconds between two arrivals.
    int timeAppearBabyQuest = 3;
    Ref<Node> parentBabyQuest;
    std::vector<QuestInfo> dataQuest;
    std::vector<CharacterInfo> dataCharacter;

    void Init() override;
    const CharacterInfo& GetCharacterInfo() const;

    void onUpdate() override;

private:
    Routine Arrivals();
    void arrive(int slot);
    void pickUp();
    void drop(BabyQuest& baby);

    Ref<BabyQuest> currentItemSelect;
    Vec2 posCurrentItem{0};
    /// For each slot, 1 while it is taken.
    std::vector<int> listPosBabyQuest;
    int countBabyQuest = 0;
    std::vector<int> listIndexQuestNeedRandom, listIndexQuestRandomed;
};

} // namespace nursery::MiniGame1
