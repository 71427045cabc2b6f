/*
 * Fills a line with babies and lets the player carry each to the station it wants. Arrivals puts a
 * baby into the first free slot, and pickUp and drop move it by pointer. A correct drop hands its
 * look to the station, scores and frees the slot for the next arrival. listPosBabyQuest and
 * countBabyQuest are shared by both sides and must change together.
 */
#include "play/mini_games/stations/mini_game_scene1.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "foundations/utils/utils.h"

namespace nursery::MiniGame1 {

void MiniGameScene1::Init() {
    enter(Config::GAME_SCENE::MiniGame1, Config::MINIGAME_TYPE::game_1);
    listPosBabyQuest.assign(maxBabyQuest, 0);
    // The routine waits for a frame before its first arrival, by which time the quest indices
    // below have been filled in.
    start(Arrivals());
    MiniGameBase::Init();
    for (int i = 0; i < std::ssize(dataQuest); ++i) listIndexQuestNeedRandom.push_back(i);
}

const CharacterInfo& MiniGameScene1::GetCharacterInfo() const {
    return dice::pick(dataCharacter);
}

// While the line is full this checks again every frame, so a slot freed then is filled in the next
// one. Otherwise the pause after each arrival sets the pace.
Routine MiniGameScene1::Arrivals() {
    for (;;) {
        co_await nextFrame();
        if (countBabyQuest >= maxBabyQuest) continue;
        const auto free = std::find(listPosBabyQuest.begin(), listPosBabyQuest.end(), 0);
        if (free != listPosBabyQuest.end()) arrive(int(free - listPosBabyQuest.begin()));
        co_await seconds(float(timeAppearBabyQuest));
    }
}

// The spacing is the first slot's x times the padding: with x 2 and padding 1, slots 0, 1 and 2
// lie at x 2, 4 and 6. The baby starts 4 units to the left and slides in.
void MiniGameScene1::arrive(int slot) {
    const Vec2 first = posStartBabyQuest->worldPosition();
    const Vec2 target = first + Vec2(paddingBabyQuest * first.x * float(slot), 0);
    auto& baby = babyQuestPrefab.instantiate<BabyQuest>(
        *parentBabyQuest, [&](Node& copy) { copy.setWorldPosition(target - Vec2(4, 0)); });
    const QuestInfo& quest = dataQuest[Nuvo::Utils::GetRandomNumber(listIndexQuestNeedRandom, listIndexQuestRandomed)];
    baby.Init(GetCharacterInfo());
    baby.ShowQuest(slot, quest.id, quest.icon);
    // isReady is set only on arrival, since a drag during the slide would compete with the tween
    // for the position.
    tween::move(baby.node(), target, 0.5f).onComplete(&baby, [&baby] { baby.isReady = true; });
    listPosBabyQuest[slot] = 1;
    ++countBabyQuest;
}

void MiniGameScene1::onUpdate() {
    if (!isPlaying()) return;
    if (pressedInWorld()) pickUp();
    if (!currentItemSelect) return;
    if (pointer::held()) currentItemSelect->node().setWorldPosition(pointer::worldPosition());
    // Cleared before the drop, because a correct drop destroys the baby.
    if (pointer::released()) drop(*std::exchange(currentItemSelect, nullptr));
}

void MiniGameScene1::pickUp() {
    auto* baby = findAt<BabyQuest>(pointer::worldPosition(), layerBaby);
    if (!baby || !baby->isReady) return;
    posCurrentItem = baby->node().worldPosition();
    currentItemSelect = baby;
    // In front of those who wait.
    baby->node().setSiblingIndex(int(parentBabyQuest->children().size()) - 1);
    play(AudioType::MiniGame1_Click);
}

void MiniGameScene1::drop(BabyQuest& baby) {
    auto* station = findAt<ItemMiniGame1>(pointer::worldPosition(), layerItem);
    // A busy station refuses the baby just as a wrong one does, and it goes back to where it was
    // picked up.
    if (!station || station->id != baby.idQuest || station->isPlaying) {
        baby.node().setWorldPosition(posCurrentItem);
        return play(AudioType::MiniGame1_False);
    }
    play(AudioType::MiniGame1_True);
    station->Init(baby.currentCharacterInfo);
    station->Select();
    AddScore();
    listPosBabyQuest[baby.index] = 0;
    baby.node().destroy();
    countBabyQuest = std::max(countBabyQuest - 1, 0);
}

} // namespace nursery::MiniGame1
