/*
 * Dresses a waiting baby, starts a random waiting clip and opens the bubble with its wish.
 */
#include "play/mini_games/stations/baby_quest.h"

#include "engine/base/dice.h"
#include "hub/baby/skelo_utils.h"

namespace nursery::MiniGame1 {

void BabyQuest::Init(const CharacterInfo& character) {
    currentCharacterInfo = character;
    character.applyTo(*anim);
    anim->play(dice::pick(nameAnim), true).mixDuration = 0;
}

void BabyQuest::ShowQuest(int slot, int quest, Sprite icon) {
    index = slot;
    idQuest = quest;
    uiQuest->node().setActive(true);
    imgIconQuest->sprite = std::move(icon);
    uiQuest->ShowView();
}

// The rig is replaced before the skin is set, since a skin is looked up in its rig. Callers start
// their clip afterwards, on the new skeleton.
void CharacterInfo::applyTo(SkeletonAnimation& anim) const {
    anim.setRig(MyUtils::SkeloUtils::ReloadSkeletonDataAsset(dataAsset));
    MyUtils::SkeloUtils::SetSkin(anim, skin);
}

} // namespace nursery::MiniGame1
