/*
 * Holds the values that one scene leaves for the next, and reads and writes the settings that
 * outlast a run. The hand-over variables are plain globals, given their first values by a reset
 * hook. Settings live under string keys built mostly from an enum value's name, so renaming such a
 * value loses what was stored under it.
 */
#include "foundations/config/config.h"

#include "engine/scene/world.h"
#include "engine/storage/settings.h"

namespace nursery::Config {

std::string loadingGame_NextScene;
BABY_TYPE currBabyType;
int currentBabyId;
bool isCompleteQuestTemp;
bool eat_makemilk_finished, eat_makechao_finished, eat_makefruitjuice_finished, eat_makecereal_finished,
    eat_makepizza_finished, eat_makehamberger_finished, eat_makebread_finished, eat_fruitcut_finished;
EAT_GAMETYPE currEatBabyQuest;
int currEatCountFoodFinished, EAT_MAX_FOOD;
bool isEatCheckFinished, isEatInitQuest;
const ConfigBabyOrderInfo* eatNextQuestInfo;
MINIGAME_TYPE minigameType;
std::string currentSampleWearSleep;
std::vector<DrawWearPart> currentDrawWearSleep;

// Being const, the map has no operator[]; look ids up with find, or with at, which throws for an
// unknown fruit.
const std::map<std::string, Color, std::less<>> dicFruitJuice_Colors = {
    {"bo", Color::hex(0xfdff14)},     {"cherry", Color::hex(0xf74a6c)},    {"chuoi", Color::hex(0xfdff14)},
    {"dao", Color::hex(0xfcb496)},    {"dautay", Color::hex(0xfd264b)},    {"dua", Color::hex(0xfde304)},
    {"duahau", Color::hex(0xfd042d)}, {"kiwi", Color::hex(0xceff04)},      {"le", Color::hex(0xd6dd10)},
    {"luu", Color::hex(0xee0a14)},    {"mamxoi", Color::hex(0xee0a14)},    {"nho", Color::hex(0xe137c4)},
    {"tao", Color::hex(0xf0042b)},    {"thanhlong", Color::hex(0xffedf7)}, {"vietquat", Color::hex(0x2a5ba7)},
    {"xoai", Color::hex(0xfde207)},
};

namespace {

constexpr const char* tutorialClickBabyKey = "TutorialClickBaby";

// Stands below the variables because statics of one file are constructed in order, so the strings
// and the vector exist before the lambda can touch them. A new hand-over variable needs its first
// value here too.
const ResetEachRun firstValues([] {
    loadingGame_NextScene = nameOf(GAME_SCENE::Home);
    currBabyType = BABY_TYPE::boy_3y;
    currentBabyId = -1;
    isCompleteQuestTemp = false;
    eat_makemilk_finished = eat_makechao_finished = eat_makefruitjuice_finished = eat_makecereal_finished = false;
    eat_makepizza_finished = eat_makehamberger_finished = eat_makebread_finished = eat_fruitcut_finished = false;
    currEatBabyQuest = EAT_GAMETYPE::SUA;
    EAT_MAX_FOOD = 3;
    eatNextQuestInfo = nullptr;
    resetEatQuest();
    minigameType = MINIGAME_TYPE::game_1;
    currentSampleWearSleep.clear();
    currentDrawWearSleep.clear();
});

std::string itemKey(ITEM_TYPE type, const std::string& suffix) {
    // Name and suffix join without a separator, and reader and writer must pass the same suffix to
    // meet at one key.
    return CURR_ITEMTYPE + nameOf(type) + suffix;
}

void saveInt(const std::string& key, int value) {
    settings::setInt(key, value);
    settings::saveSoon();
}

} // namespace

void resetEatQuest() {
    // Clears progress and flags only; the food wanted, EAT_MAX_FOOD and the next request stay as
    // they are.
    currEatCountFoodFinished = 0;
    isEatCheckFinished = isEatInitQuest = false;
}

void SetCurrItemType(ITEM_TYPE type, const std::string& id, const std::string& suffix) {
    settings::setString(itemKey(type, suffix), id);
    settings::saveSoon();
}

bool CheckHasKey_ItemType(ITEM_TYPE type, const std::string& suffix) {
    return settings::has(itemKey(type, suffix));
}

std::string GetCurrItemType(ITEM_TYPE type, const std::string& suffix) {
    // An absent item reads just like a stored "1"; CheckHasKey_ItemType tells the two apart.
    return settings::getString(itemKey(type, suffix), "1");
}

void SetTutHandGuide(TUT_HANDGUIDE step) {
    // The step's name is the whole key, with no prefix, so it must differ from other keys such as
    // TutorialClickBaby.
    saveInt(nameOf(step), 1);
}

bool GetTutHandGuide(TUT_HANDGUIDE step) {
    return settings::getInt(nameOf(step)) == 1;
}

void SetMinigame_Score(MINIGAME_TYPE game, int score) {
    saveInt(MINIGAME_SCORE + nameOf(game), score);
}

bool CheckHas_Minigame_Score(MINIGAME_TYPE game) {
    return settings::has(MINIGAME_SCORE + nameOf(game));
}

int GetMinigame_Score(MINIGAME_TYPE game) {
    return settings::getInt(MINIGAME_SCORE + nameOf(game));
}

void SetMinigame_Time(MINIGAME_TYPE game, int time) {
    saveInt(MINIGAME_TIME + nameOf(game), time);
}

bool CheckHas_Minigame_Time(MINIGAME_TYPE game) {
    return settings::has(MINIGAME_TIME + nameOf(game));
}

int GetMinigame_Time(MINIGAME_TYPE game) {
    return settings::getInt(MINIGAME_TIME + nameOf(game));
}

bool IsTutorialClickBaby() {
    // The stored value is inverted, 1 for done, so a missing key, read as 0, means the hint is
    // still due.
    return settings::getInt(tutorialClickBabyKey) == 0;
}

void SetIsTutorialClickBaby(bool due) {
    settings::setInt(tutorialClickBabyKey, due ? 0 : 1);
}

} // namespace nursery::Config
