/*
 * Builds the request tables for both ages and picks the touch reactions for a zone and age. Both
 * tables come from one function, which keeps their keys equal, so a scene found in one can be
 * looked up in the other.
 */
#include "hub/baby/baby_config.h"

namespace nursery::BabyConfig {
namespace {

// Several scenes share a clip: for 1y both Sleep and BrushTeeth give yeu_cau/1y/5.ngu.
std::map<Config::GAME_SCENE, std::string> requestsAt(const std::string& age) {
    using enum Config::GAME_SCENE;
    const std::string folder = "yeu_cau/" + age + "/";
    const std::string diaper = folder + "1.thayta", bath = folder + "2.tam", outdoors = folder + "3.choingoitroi",
                      indoors = folder + "4.choitrongnha", bed = folder + "5.ngu", food = folder + "6.an",
                      drink = folder + "7.uong";
    return {
        {Wear, bath}, {Diaper, diaper},        {Shower, bath},      {PlayOutSide, outdoors},     {PlayInSide, indoors},
        {Sleep, bed}, {BrushTeeth, bed},       {EatMakeChao, food}, {Eat_MakeFruitJuice, drink}, {EatMakeMilk, drink},
        {Eat2, food}, {Eat_HandWashing, food}, {WearShower, bath},  {MenuMiniGame, indoors}};
}

} // namespace

// Filled during static initialization, so initializers of statics in other source files can't rely
// on them.
const std::map<Config::GAME_SCENE, std::string> ANIM_HOME_QUEST_1Y = requestsAt("1y");
const std::map<Config::GAME_SCENE, std::string> ANIM_HOME_QUEST_3Y = requestsAt("3y");

// The spans view constant arrays that live as long as the program, so callers may keep them.
std::span<const std::string_view> touchReactions(BABY_HOME_TOUCH_TYPE zone, bool isOneYearOld) {
    switch (zone) {
        case BABY_HOME_TOUCH_TYPE::FOOT:
            return isOneYearOld ? ANIM_HOME_CLICK_FOOT_1y : ANIM_HOME_CLICK_FOOT_3y;
        case BABY_HOME_TOUCH_TYPE::HAND:
            return isOneYearOld ? ANIM_HOME_CLICK_HAND_1y : ANIM_HOME_CLICK_HAND_3y;
        case BABY_HOME_TOUCH_TYPE::BELLY:
            return isOneYearOld ? ANIM_HOME_CLICK_BELLY_1y : ANIM_HOME_CLICK_BELLY_3y;
        case BABY_HOME_TOUCH_TYPE::HEAD:
            return isOneYearOld ? ANIM_HOME_CLICK_HEAD_1y : ANIM_HOME_CLICK_HEAD_3y;
        case BABY_HOME_TOUCH_TYPE::NONE:
            break;
    }
    return {};
}

} // namespace nursery::BabyConfig
