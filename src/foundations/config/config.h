#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "foundations/config/enums.h"

namespace nursery {
class Texture;
struct ConfigBabyOrderInfo;
} // namespace nursery

/// What one scene leaves for the next, and the stored settings that belong to no single scene.
namespace nursery::Config {

/// One painted part of a pyjama, on its way to the sleep scene.
struct DrawWearPart {
    std::string slot, attachmentPath, regionName;
    std::string atlas; ///< The path for `Atlas::load`.
    std::shared_ptr<Texture> mask, paint;
};

// Hand-over state. None of it is stored; every run begins with the values in config.cpp.

/// The scene last asked of the scene loader.
extern std::string loadingGame_NextScene;
/// The baby that the current activity is for.
extern BABY_TYPE currBabyType;
/// The baby, as a number, whose bubble was tapped last; -1 for none.
extern int currentBabyId;
/// The last request was completed.
extern bool isCompleteQuestTemp;
inline bool& isCompleteQuest = isCompleteQuestTemp;

/// A dish is ready: set by its cooking scene, cleared by the feeding scene when it serves it.
extern bool eat_makemilk_finished, eat_makechao_finished, eat_makefruitjuice_finished, eat_makecereal_finished,
    eat_makepizza_finished, eat_makehamberger_finished, eat_makebread_finished, eat_fruitcut_finished;

/// The eating quest: the kind of food wanted, its progress, and the request to suggest after it (or null).
extern EAT_GAMETYPE currEatBabyQuest;
extern int currEatCountFoodFinished, EAT_MAX_FOOD;
extern bool isEatCheckFinished, isEatInitQuest;
extern const ConfigBabyOrderInfo* eatNextQuestInfo;

/// The running mini game.
extern MINIGAME_TYPE minigameType;

/// The pyjama for the sleep scene: a sample's id or, while that is empty, painted parts.
extern std::string currentSampleWearSleep;
extern std::vector<DrawWearPart> currentDrawWearSleep;

/// The colour of each fruit's juice, by fruit id.
extern const std::map<std::string, Color, std::less<>> dicFruitJuice_Colors;

/// Makes the next visit to the feeding scene begin a new eating quest.
void resetEatQuest();

inline bool isOneYearOld(BABY_TYPE baby = currBabyType) {
    return baby == BABY_TYPE::boy_1y || baby == BABY_TYPE::girl_1y;
}

inline bool isBoy(BABY_TYPE baby = currBabyType) {
    return baby == BABY_TYPE::boy_1y || baby == BABY_TYPE::boy_3y;
}

// Stored settings.

inline constexpr const char* CURR_ITEMTYPE = "currItemType_";
inline constexpr const char* MINIGAME_SCORE = "minigame_score_";
inline constexpr const char* MINIGAME_TIME = "minigame_time_";

/// The chosen item of a group; "1" while none is stored. The suffix is the baby's name for what each baby has its
/// own of, and empty for what they share.
void SetCurrItemType(ITEM_TYPE type, const std::string& id, const std::string& suffix = {});
bool CheckHasKey_ItemType(ITEM_TYPE type, const std::string& suffix = {});
std::string GetCurrItemType(ITEM_TYPE type, const std::string& suffix = {});

/// Whether a hint has been shown.
void SetTutHandGuide(TUT_HANDGUIDE step);
bool GetTutHandGuide(TUT_HANDGUIDE step);

/// The score targets and time limits, in seconds, with which a child can play a mini game. A target under 1 is won on
/// the first point, one over 100 never; a limit under 10 s is over before the first move, one over 10 minutes outlasts
/// a small child.
struct MinigameRule {
    int least, most;
    bool allows(int value) const { return value >= least && value <= most; }
};
inline constexpr MinigameRule minigameScores{1, 100}, minigameTimes{10, 600};

/// A mini game's score target and time limit; 0 while none is stored.
void SetMinigame_Score(MINIGAME_TYPE game, int score);
bool CheckHas_Minigame_Score(MINIGAME_TYPE game);
int GetMinigame_Score(MINIGAME_TYPE game);
void SetMinigame_Time(MINIGAME_TYPE game, int time);
bool CheckHas_Minigame_Time(MINIGAME_TYPE game);
int GetMinigame_Time(MINIGAME_TYPE game);

/// Whether the hint to tap a baby is still due.
bool IsTutorialClickBaby();
void SetIsTutorialClickBaby(bool due);

} // namespace nursery::Config
