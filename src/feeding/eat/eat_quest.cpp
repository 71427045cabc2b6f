/*
 * Decides what the baby wishes for, when it refuses and when it is full. The limit, the count, the
 * wanted food and the next activity live in Config rather than in the scene, so they outlast the
 * trips to the cooking scenes. A finished food is counted first, and the count is then compared
 * with the limit to choose between the menu, the bubble and the full animation.
 */
#include "engine/base/dice.h"
#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/eat_scene.h"
#include "feeding/eat/food_menu.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/loading/game_scene_manager.h"
#include "services/ads/zandle_advertising.h"

namespace nursery {
namespace {

using enum Config::EAT_GAMETYPE;

// The comparison is strict: with a limit of 2, the baby has had enough after the third food.
bool hasHadEnough() {
    return Config::currEatCountFoodFinished > Config::EAT_MAX_FOOD;
}

} // namespace

void EatScene::InitEatQuest() {
    // The exchange marks the quest as drawn and returns the old mark, so coming back from a
    // cooking scene does not draw it again.
    if (std::exchange(Config::isEatInitQuest, true)) return;
    Config::EAT_MAX_FOOD = dice::between(2, 3);
    InitNextQuest();
    Config::currEatBabyQuest = dice::pick(std::array{SUA, CHAO, BANH, HOAQUA});
}

void EatScene::InitNextQuest() {
    const auto& requests = configBabyOrders->listConfigBabyOrders;
    const int count = int(requests.size());
    std::vector<const ConfigBabyOrderInfo*> suggestions;
    // With 10 requests, this offers numbers 1 to 5 and 8. At least three requests are needed for
    // the choice to have anything in it.
    for (int i = 1; i < count; ++i)
        if (i <= count - 5 || i == count - 2) suggestions.push_back(&requests[i]);
    // This points into the config's own list, so that list must stay in place while the quest
    // lasts.
    Config::eatNextQuestInfo = dice::pick(suggestions);
}

void EatScene::SetKhongAn(EAT_GAMETYPE kind) {
    // With a limit of 2, three foods eaten and CHAO still wanted, SUA is refused and CHAO is
    // taken. Once CHAO has been eaten too, every food is refused, but a bib never is.
    isKhongAn = kind != YOWL && hasHadEnough() && (Config::isEatCheckFinished || kind != Config::currEatBabyQuest);
    if (!isKhongAn) return babyManager->SetIdle();
    ShowEatQuest();
    babyManager->Set_KoAn();
    if (!Config::isEatCheckFinished && !menuGroup->isActiveAndEnabled()) menuGroup->ShowMenuGroup();
}

void EatScene::CheckShowEatQuest(EAT_GAMETYPE kind) {
    if (kind == YOWL || kind == Config::currEatBabyQuest) HideEatQuest();
}

void EatScene::SetEatQuestFinished(EAT_GAMETYPE kind) {
    // The food is counted before the checks, so the one just eaten can be the one that makes the
    // baby full.
    ++Config::currEatCountFoodFinished;
    if (kind == Config::currEatBabyQuest) Config::isCompleteQuestTemp = Config::isEatCheckFinished = true;
    if (Config::isEatCheckFinished && hasHadEnough()) return babyManager->SetAnimation_Eating_Full();
    menuGroup->ShowMenuGroup();
    if (hasHadEnough()) ShowEatQuest();
}

void EatScene::ShowEatQuest() {
    if (Config::isEatCheckFinished) return babyManager->ShowEatNextQuest(Config::eatNextQuestInfo->icon);
    switch (Config::currEatBabyQuest) {
        case SUA:
            return babyManager->ShowEatQuest(iconQuest_Sua);
        case CHAO:
            return babyManager->ShowEatQuest(Config::isOneYearOld() ? iconQuest_Chao : iconQuest_Chao3Y);
        case BANH:
            return babyManager->ShowEatQuest(iconQuest_Banh);
        case HOAQUA:
            return babyManager->ShowEatQuest(iconQuest_HoaQua);
        case YOWL:
            return;
    }
}

void EatScene::HideEatQuest() {
    babyManager->HideEatQuest();
}

// Before the wanted food is eaten, touching the bubble works like pressing its menu button.
// Afterwards it shows an ad, and InterstitialAdCompleted loads the next scene.
void EatScene::TouchQuest() {
    HideEatQuest();
    if (Config::isEatCheckFinished)
        ZandleAdvertising::ShowInterstitialAd(nameOf(Config::ADS_TYPE::from_eat));
    else
        MenuGroup_CallBack(Config::currEatBabyQuest);
}

void EatScene::InterstitialAdCompleted() {
    GameSceneManager::instance().LoadNextScene(Config::eatNextQuestInfo->nameScene);
}

bool EatScene::CheckEatFull() const {
    // This is asked before the current food is counted, hence the equality: 2 eaten with a limit
    // of 2 will become 3, which is enough.
    return Config::currEatCountFoodFinished == Config::EAT_MAX_FOOD &&
           (Config::isEatCheckFinished || currGameType == Config::currEatBabyQuest);
}

} // namespace nursery
