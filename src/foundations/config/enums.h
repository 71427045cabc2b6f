#pragma once

#include "foundations/config/named_enum.h"

namespace nursery::Config {

// The names of these members are scene names, settings keys and parts of analytics names: never rename one.
// clang-format off

/// The four babies; also the names of their skins.
NURSERY_NAMED_ENUM(BABY_TYPE,
    boy_1y, boy_3y, girl_1y, girl_3y)

/// The scenes. `Eat` only names a sound table, and `MenuMiniGame` stands for the mini-game chooser.
NURSERY_NAMED_ENUM(GAME_SCENE,
    Loading, Menu, Home, Eat_HandWashing, Eat2, EatMakeMilk, Eat_MakeFruitJuice, Sleep, PlayInSide, PlayOutSide,
    MenuMiniGame, MiniGame1, MiniGame2, MiniGame3, MiniGame4, BrushTeeth, Diaper, EatMakeChao, Eat_MakeCereal,
    Eat_MakePizza, Eat_MakeHamberger, Eat_MakeBread, WearShower, Wear, Shower, Eat_FruitCut, PreLoading, Eat, WearSleep)

/// The item groups.
NURSERY_NAMED_ENUM(ITEM_TYPE,
    Yowl, Eat_MakeChao_Fruit, Eat_MakeChao_Flour, Sleep_Bear, Sleep_Blanket, Diaper, Wear_Boy3y_Clother,
    Wear_Boy3y_Shirt, Wear_Boy3y_Shoe, Wear_Boy3y_Trouser, Wear_Girl3y_Clother, Wear_Girl3y_Shirt, Wear_Girl3y_Shoe,
    Wear_Girl3y_Trouser, Hairpin_Boy, Hairpin_Girl, Wear_1y_Diaper, Wear_Boy1y_Shirt, Wear_1y_Sock, Wear_Girl1y_Shirt,
    Cake, FruitJuice, Cereal, PlayInSite, BabyMain, Fruit, Pizza3y)

/// The hints that are shown only once.
NURSERY_NAMED_ENUM(TUT_HANDGUIDE,
    EAT_HAND_WASHING_TOUCH_SOAP, EAT_HAND_WASHING_TOUCH_WATERTAP_ON, EAT_HAND_WASHING_TOUCH_WATERTAP_OFF,
    EAT_HAND_WASHING_TOUCH_WATERTAP_WIPER, EAT_MAKEMILK_TOUCH_BINHNUOC, EAT_MAKEMILK_TOUCH_HOPSUA,
    EAT_MAKEMILK_TOUCH_BINHSUA, EAT_MAKECHAO_TOUCH_BINHNUOC, EAT_MAKECHAO_TOUCH_FLOUR, EAT_MAKECHAO_TOUCH_SPOON,
    EAT_MAKEPIZZA_TOUCH_CHILIITEM, EAT_MAKEPIZZA_TOUCH_CHEESEITEM, EAT_MAKEPIZZA_TOUCH_OT_ITEM,
    EAT_MAKEPIZZA_TOUCH_SAUSAGEITEM, EAT_MAKEPIZZA_TOUCH_MICROWAVE_ON, EAT_MAKEPIZZA_TOUCH_MICROWAVE_OFF,
    EAT_MAKEPIZZA_TOUCH_DAO_ITEM, EAT_MAKEHAMBEGER_TOUCH_BANH_OPEN, EAT_MAKEHAMBEGER_TOUCH_RAU,
    EAT_MAKEHAMBEGER_TOUCH_CHEESE, EAT_MAKEHAMBEGER_TOUCH_CACHUA, EAT_MAKEHAMBEGER_TOUCH_MEAT,
    EAT_MAKEFRUITJUICE_TOUCH_SMOOTHIE_OPEN, EAT_MAKEFRUITJUICE_TOUCH_FRUIT_DRAG, EAT_MAKEFRUITJUICE_TOUCH_SMOOTHIE_ON,
    EAT_MAKEFRUITJUICE_TOUCH_SMOOTHIE_OFF, EAT_MAKECEREAL_TOUCH_HOPSUA, EAT_MAKECEREAL_TOUCH_CEREAL,
    EAT_MAKECEREAL_TOUCH_SPOON, EAT_MAKEBREAD_TOUCH_BREAD, EAT_MAKEBREAD_TOUCH_CHEESE, EAT_MAKEBREAD_TOUCH_EGG,
    EAT_MAKEBREAD_TOUCH_MAYNUONG_ON, EAT_MAKEBREAD_TOUCH_MAYNUONG_OFF, EAT_FRUITCUT_TOUCH_DAO, EAT_FRUITCUT_DRAG,
    EAT_WASH_MOUTH, EAT_MILK1Y, EAT_CHAO1Y, EAT_CAKE, EAT_FRUITJUICE, EAT_CEREAL, EAT_PIZZA, EAT_SPAGHETTI, EAT_CHIKEN,
    EAT_SAUSAGE, EAT_HAMBERGER, EAT_BREAD, EAT_MILK3K_OPEN, EAT_MILK3K_DRINK, EAT_YOGURT, EAT_FRUIT3Y, EAT_YOWL_1,
    EAT_YOWL_2, EAT_MAKEMILK_DRAG_SPOON, EAT_MAKECHAO_DRAG_SPOON, MENU_QUEST, WearSleep, WearSleepDraw)

/// The mini games.
NURSERY_NAMED_ENUM(MINIGAME_TYPE,
    game_1, game_2, game_3, game_4)

/// What a baby can ask for: diaper, bath, outdoor and indoor play, bed, food, dressing.
NURSERY_NAMED_ENUM(GAME_TYPE,
    THAY_TA = 1, TAM, PLAY_OUTSIDE, PLAY_INSIDE, SLEEP, EAT, THAY_QUANAO)

/// The prefixes of ad placement names.
NURSERY_NAMED_ENUM(ADS_TYPE,
    touch_replay_mini, touch_home_mini, scene_menu_to_, menu_choosebaby_to_, from_eat, from_bedroom)

/// The kinds of food: bib, milk, porridge or dish, cake, fruit.
NURSERY_NAMED_ENUM(EAT_GAMETYPE,
    YOWL, SUA, CHAO, BANH, HOAQUA)

/// The three-year-olds' dishes.
NURSERY_NAMED_ENUM(PIZZA3Y_TYPE,
    SPAGHETTI, CHIKEN, SAUSAGE, PIZZA, HAMBERGER, BREAD)

/// The three-year-olds' drinks.
NURSERY_NAMED_ENUM(MILK3Y_TYPE,
    MILK, YOGURT, CEREAL)

// clang-format on

/// What a prop reports to its owner.
enum class MOUSE_ITEM_TYPE {
    MOUSE_DOWN,
    MOUSE_UP,
    MOUSE_UP_ASBUTTON, ///< Released over itself: a tap.
    TRIGGER_ENTER,
    TRIGGER_EXIT,
    MOUSE_UP_NONE, ///< Released over nothing that takes it.
    EVENT_1,
    MOUSE_DOWN2,
    MOUSE_UP2
};

/// The state of a picker's cell, and what a picker reports.
enum class Item_State { CHOOSE, NORMAL, CLOSE };

/// How one of the baby's eating animations has ended.
enum class BABY_ACTION_TYPE {
    EAT_MILK_FINISHED,
    EAT_MILK_FINISHED2,
    EAT_FRUITJUICE_FINISHED,
    EAT_FRUITJUICE_FINISHED2,
    EAT_CHEW_FINISHED,
    EAT_CHEW_FINISHED2,
    EAT_FULL
};

/// Whether a cake is eaten piece by piece or all at once.
enum class CAKE_TYPE { CAKE_TYPE_ONE_BY_ONE, CAKE_TYPE_ALLIN };

/// What a fruit of the blender reports.
enum class FRUITJUICE_ACTON { NONE, SMOOTHIE, MOUSE_DOWN, MOUSE_ENTER };

} // namespace nursery::Config
