/*
 * Two tweens that restart themselves scroll the belt and lower the carrier, while an endless
 * routine spawns items of the kinds that the baskets want. A pressed item leaves the carrier,
 * follows the finger, and on release goes into the basket under it or back to its spot on the
 * carrier. Each pass of belt or carrier raises the speed up to a cap, which shortens the spawn
 * interval.
 */
#include "play/mini_games/conveyor/mini_game_scene3.h"

#include <algorithm>

#include "engine/base/dice.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "foundations/utils/object_pool.h"

namespace nursery::MiniGame3 {

void MiniGameScene3::Init() {
    enter(Config::GAME_SCENE::MiniGame3, Config::MINIGAME_TYPE::game_3);
    speedSpawnItem = speedScrollRay;
    ScrollRay();
    MoveRay();
    start(Items());
    MiniGameBase::Init();
}

const MiniGameScene3::QuestBasketInfo& MiniGameScene3::GetRandomQuest() {
    // The draw is an index into `questData`, not an id, and is used up, so the list serves four
    // draws in all.
    const int drawn = dice::pick(listIdQuest);
    std::erase(listIdQuest, drawn);
    return questData.at(drawn);
}

void MiniGameScene3::CheckSpeed() {
    speedScrollRay = speedSpawnItem = std::min(speedScrollRay + 0.02f, 0.5f);
}

void MiniGameScene3::ScrollRay() {
    CheckSpeed();
    const auto scrollTo = [belt = renderRay->material](float value) { belt->textureOffset = {0, value}; };
    // The offset jumps from 0.5 back to 0 after each pass, which stays unseen only if the texture
    // repeats every half.
    tween::value(
        this, [] { return 0.0f; }, scrollTo, 0.5f, 0.5f / speedScrollRay)
        .ease(Ease::Linear)
        .onComplete(this, &MiniGameScene3::ScrollRay);
}

void MiniGameScene3::MoveRay() {
    CheckSpeed();
    tween::moveY(*parentItem, parentItem->worldPosition().y - 5, 10 * speedMoveRay)
        .speedBased()
        .ease(Ease::Linear)
        .onComplete(this, &MiniGameScene3::MoveRay);
}

Routine MiniGameScene3::Items() {
    for (;;) {
        const QuestBasketInfo& quest = questOf(dice::pick(baskets)->idQuest);
        Node& item = ObjectPool::Spawn(quest.itemPrefab, *parentItem);
        item.setWorldPosition(posStart->worldPosition());
        item.require<ItemMiniGame3>().Init();
        // By default the first wait is 3 - (0.14 * 3 + 0.5) = 2.08 seconds, as `ScrollRay` and
        // `MoveRay` have each raised the speed once by then. At the cap of 0.5 it is 1 second.
        co_await seconds(timeSpawnItem - (speedSpawnItem * 3 + 0.5f));
    }
}

const MiniGameScene3::QuestBasketInfo& MiniGameScene3::questOf(int id) const {
    for (const QuestBasketInfo& quest : questData)
        if (quest.id == id) return quest;
    return questData.at(0);
}

void MiniGameScene3::recyclePassedItems() {
    // The loop walks a copy, as recycling may change the children. A held item hangs elsewhere and
    // is spared.
    for (Node* item : std::vector(parentItem->children()))
        if (item->worldPosition().y < posEnd->worldPosition().y) ObjectPool::Recycle(item);
}

void MiniGameScene3::onUpdate() {
    recyclePassedItems();
    if (!isPlaying()) return;
    if (pressedInWorld()) pickUp();
    if (!currentItemSelect) return;
    if (pointer::held()) currentItemSelect->node().setWorldPosition(pointer::worldPosition());
    if (pointer::released()) drop(*std::exchange(currentItemSelect, nullptr));
}

void MiniGameScene3::pickUp() {
    auto* item = findAt<ItemMiniGame3>(pointer::worldPosition(), layerItem);
    if (!item) return;
    currentItemSelect = item;
    // Read before `Select` changes the parent, so that it is relative to the carrier. A missed
    // drop thus lands where the item would be by now had it not been lifted.
    posCurrentItem = item->node().position;
    item->Select();
    play(AudioType::MiniGame3_choose);
}

void MiniGameScene3::drop(ItemMiniGame3& item) {
    item.UnSelect();
    auto* basket = findAt<Basket>(pointer::worldPosition(), layerBasket);
    if (!basket) {
        item.node().position = posCurrentItem;
        return;
    }
    item.PushToBasket(*basket->parent, basket->posThrow->worldPosition());
    // A wrong item stays in the basket too, but earns no point.
    if (!basket->CheckQuest(item.id)) return play(AudioType::MiniGame3_false);
    play(AudioType::MiniGame3_true);
    AddScore();
}

} // namespace nursery::MiniGame3
