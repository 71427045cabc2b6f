#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "play/mini_games/conveyor/basket.h"
#include "play/mini_games/conveyor/item_mini_game3.h"
#include "play/mini_games/frame/mini_game_base.h"

namespace nursery::MiniGame3 {

/// Items ride down a belt, and each is to be put into the basket that shows its picture.
class MiniGameScene3 : public MiniGameBase {
public:
    /// A kind of item.
    struct QuestBasketInfo {
        int id;
        Sprite icon;
        Prefab itemPrefab;
    };

    static inline Ref<MiniGameScene3> Ins;

    LayerMask layerItem = 0, layerBasket = 0;
    /// The belt ("ray"), whose texture scrolls.
    Ref<MeshRenderer> renderRay;
    /// Carries the items down without end, at ten times `speedMoveRay` units a second.
    Ref<Node> parentItem;
    float speedMoveRay = 0.1f;
    /// Grows with every pass of the belt or the carrier, and shortens the time between two items.
    float speedScrollRay = 0.1f;
    float timeSpawnItem = 3;
    /// Where items appear, and the place below every screen at which they return to the pool.
    Ref<Node> posStart, posEnd;
    /// At most four baskets, and at least four kinds.
    std::vector<Ref<Basket>> baskets;
    std::vector<QuestBasketInfo> questData;

    void Init() override;
    /// A kind that no basket has drawn yet.
    const QuestBasketInfo& GetRandomQuest();

    void onCreate() override { Ins = this; }
    void onUpdate() override;

private:
    void CheckSpeed();
    void ScrollRay();
    void MoveRay();
    Routine Items();
    const QuestBasketInfo& questOf(int id) const;
    void recyclePassedItems();
    void pickUp();
    void drop(ItemMiniGame3& item);

    Ref<ItemMiniGame3> currentItemSelect;
    /// On the carrier.
    Vec2 posCurrentItem{0};
    float speedSpawnItem = 0.1f;
    std::vector<int> listIdQuest{0, 1, 2, 3};
};

} // namespace nursery::MiniGame3
