/*
 * Names the rig, its clips and the zones in which a baby reacts to touch, and declares the request
 * tables that the source file fills. Order carries meaning here: BabyManager uses the zone as an
 * index into its voices, and a reaction's place in its array as an index within that zone's
 * voices. `NONE` has no voices, so it must stay behind the real zones.
 */
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "foundations/config/enums.h"

/// The babies, and the names of the clips that code plays on their rig.
namespace nursery::BabyConfig {

using BABY_TYPE = Config::BABY_TYPE;

/// Where a baby can be touched in the hub.
enum class BABY_HOME_TOUCH_TYPE { FOOT, HAND, BELLY, HEAD, NONE };

inline constexpr std::string_view rigPath = "Baby";

inline constexpr std::string_view ANIM_IDLE = "idle";
inline constexpr std::string_view ANIM_HOME_BOY1Y = "1.home/1.boy1y";
inline constexpr std::string_view ANIM_HOME_BOY3Y = "1.home/2.boy3y";
inline constexpr std::string_view ANIM_HOME_GIRL1Y = "1.home/3.girl1y";
inline constexpr std::string_view ANIM_HOME_GIRL3Y = "1.home/4.girl3y";

// Seated (NGOI) and standing (DUNG).
inline constexpr std::string_view ANIM_IDLE_NGOI_IDLE = "idle/NGOI/idle";
// SetIdle draws evenly between this clip and the one above for a one-year-old; the others get the
// standing pair below.
inline constexpr std::string_view ANIM_IDLE_NGOI_IDLE2 = "idle/NGOI/idle2";
inline constexpr std::string_view ANIM_IDLE_DUNG_IDLE = "idle/DUNG/idle";
inline constexpr std::string_view ANIM_IDLE_DUNG_IDLE2 = "idle/DUNG/idle2";

// Clips are found by these strings, so odd spellings such as eatting or ha_mon are part of the
// name, even where the constant is spelled differently.
inline constexpr std::string_view ANIM_EAT_CHEW1 = "7.eatting/chew1";
inline constexpr std::string_view ANIM_EAT_CHEW3 = "7.eatting/chew3";
inline constexpr std::string_view ANIM_EAT_CHEW4 = "7.eatting/chew4";
inline constexpr std::string_view ANIM_EAT_HAPPY = "7.eatting/happy";
inline constexpr std::string_view ANIM_EAT_HAPPY2 = "7.eatting/happy2";
inline constexpr std::string_view ANIM_EAT_HAPPY3 = "7.eatting/happy3";
inline constexpr std::string_view ANIM_EAT_HAPPY4 = "7.eatting/happy4";
// Played once by SetAnimation_Eating_ChangeJowl; on its completion BabyManager recognizes this
// name and resumes the last looping clip.
inline constexpr std::string_view ANIM_EAT_JOWL = "7.eatting/jowl";
inline constexpr std::string_view ANIM_EAT_PUTIN = "7.eatting/putin";
inline constexpr std::string_view ANIM_EAT_DRINK = "7.eatting/drink";
inline constexpr std::string_view ANIM_EAT_DRINK2 = "7.eatting/drink2";
inline constexpr std::string_view ANIM_EAT_WASH_MOUTH = "7.eatting/wash_mouth";
inline constexpr std::string_view ANIM_EAT_WASH_MOUTH2 = "7.eatting/wash_mouth2";
inline constexpr std::string_view ANIM_EAT_HAMOM = "7.eatting/ha_mon";
inline constexpr std::string_view ANIM_EAT_HAMOM2 = "7.eatting/ha_mon2";
inline constexpr std::string_view ANIM_EAT_KOAN = "7.eatting/khong_an";
inline constexpr std::string_view ANIM_EAT_KOAN2 = "7.eatting/khong_an2";
inline constexpr std::string_view ANIM_EAT_IDLE_HAMOM = "7.eatting/idle_hamon";
// The constant does not echo its clip's name: chew2 is found here and not among the chew constants
// above.
inline constexpr std::string_view ANIM_EAT_FULL = "7.eatting/chew2";

// Clip and voice share an index, so a clip added here needs a voice at the same place in
// BabyManager; without one, `at` throws when the clip is drawn.
inline constexpr std::array<std::string_view, 2> ANIM_HOME_CLICK_FOOT_1y{"1.home/1y/1.leg/1", "1.home/1y/1.leg/2"};
// Both ages need equally many clips, as the conditional in touchReactions takes two arrays of one
// type.
inline constexpr std::array<std::string_view, 2> ANIM_HOME_CLICK_FOOT_3y{"1.home/3y/1.leg/1", "1.home/3y/1.leg/2"};
inline constexpr std::array<std::string_view, 3> ANIM_HOME_CLICK_HAND_1y{"1.home/1y/2.hand/1", "1.home/1y/2.hand/2",
                                                                         "1.home/1y/2.hand/3"};
inline constexpr std::array<std::string_view, 3> ANIM_HOME_CLICK_HAND_3y{"1.home/3y/2.hand/1", "1.home/3y/2.hand/2",
                                                                         "1.home/3y/2.hand/3"};
inline constexpr std::array<std::string_view, 3> ANIM_HOME_CLICK_BELLY_1y{"1.home/1y/3.belly/1", "1.home/1y/3.belly/2",
                                                                          "1.home/1y/3.belly/3"};
inline constexpr std::array<std::string_view, 3> ANIM_HOME_CLICK_BELLY_3y{"1.home/3y/3.belly/1", "1.home/3y/3.belly/2",
                                                                          "1.home/3y/3.belly/3"};
// HelloBaby also greets with clips from the head and hand arrays, so what is added to them can
// open the scene.
inline constexpr std::array<std::string_view, 3> ANIM_HOME_CLICK_HEAD_1y{"1.home/1y/4.head/1", "1.home/1y/4.head/2",
                                                                         "1.home/1y/4.head/3"};
inline constexpr std::array<std::string_view, 3> ANIM_HOME_CLICK_HEAD_3y{"1.home/3y/4.head/1", "1.home/3y/4.head/2",
                                                                         "1.home/3y/4.head/3"};

/// The reactions to a touch at that age; none for `NONE`.
std::span<const std::string_view> touchReactions(BABY_HOME_TOUCH_TYPE zone, bool isOneYearOld);

/// How a baby asks for the activity of a scene. Both tables have the same keys.
extern const std::map<Config::GAME_SCENE, std::string> ANIM_HOME_QUEST_1Y, ANIM_HOME_QUEST_3Y;

} // namespace nursery::BabyConfig
