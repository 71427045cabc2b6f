#pragma once

#include "foundations/config/named_enum.h"

namespace nursery {

// clang-format off
/// The sounds. The clip of a sound in a table is the resource "Sounds/<table>/<member name>".
NURSERY_NAMED_ENUM(AudioType,
    DataSoundCommom_click, DataSoundCommom_loading, DataSoundCommom_open_popup, DataSoundCommom_close_popup,
    PlayInSide_ball, PlayInSide_drum, PlayInSide_guitar, PlayInSide_plane, PlayInSide_cap, PlayInSide_buble,
    PlayInSide_toy2, PlayInSide_toy, PlayInSide_rattle, PlayInSide_gift_ball, PlayInSide_gift_IT, PlayInSide_gift_candy,
    PlayInSide_piano_1, PlayInSide_piano_2, PlayInSide_piano_3, PlayInSide_piano_4, PlayInSide_piano_5,
    PlayInSide_piano_6, PlayInSide_piano_7, PlayInSide_piano_8, PlayInSide_piano_9, PlayInSide_piano_10,
    PlayInSide_train_choose, PlayInSide_train_true, PlayInSide_train_win, PlayInSide_puzzle_wood_choose,
    PlayInSide_puzzle_wood_win, PlayInSide_puzzle_wood_true, PlayInSide_puzzle_choose, PlayInSide_puzzle_win,
    PlayInSide_puzzle_true, PlayOutSide_see_saw, PlayOutSide_Slide, PlayOutSide_Boat, PlayOutSide_toy1,
    PlayOutSide_toy2, PlayOutSide_xich_du, PlayOutSide_cat, PlayOutSide_Shrug, Diaper_Silent_Empty, Diaper_Baby_Lock,
    Diaper_Complete, Diaper_Cry, Diaper_Paper, Diaper_Unwrap, Diaper_Smile, Diaper_Chalk, Diaper_Clapping,
    Shower_bubble_water, Shower_ball, Shower_grass, Shower_bubble, Shower_play_boat, Shower_ducky,
    Shower_bubble_explose, Shower_choose_boat, Shower_choose_ducky, Shower_gel, Shower_sampo, Shower_water_down_off,
    Shower_water_up_off, Shower_water_down, Shower_water_up, Shower_hair_complete, Shower_hair, Shower_body,
    WearShower_comb, WearShower_towel, WearShower_dryer, WearShower_chalk, WearShower_complete, WearShower_smile,
    BrushTeeth_water, BrushTeeth_teeth, BrushTeeth_complete, BrushTeeth_face, BrushTeeth_Mounth, MiniGame1_False,
    MiniGame1_True, MiniGame1_Click, MiniGame2_in, MiniGame2_fire, MiniGame2_out, MiniGame3_false, MiniGame3_choose,
    MiniGame3_true, MiniGame4_false, MiniGame4_choose, MiniGame4_true, Wear_choose, Wear_complete, Wear_wear = 96,
    Eat_fruitjuice_microwave_stop, Eat_fruitjuice_microwave_select_fruitjuice,
    Eat_fruitjuice_microwave_select_fruitjuice_full, Eat_fruitjuice_microwave_open, Eat_fruitjuice_drink,
    Eat_fruitjuice_micorewave_run, Eat_fruitjuice_micorewave_close, Eat_fruitjuice_showfruit, Eat_fruitjuice_pour,
    Eat_happy, Eat_spoon_dolly, Eat_chew, Eat_mouth_open, Eat_do_nuoc, Eat_do_ngucoc, Eat_drink_milk,
    Eat_milkbottle_close, Eat_mucbotvaobinh, Eat_finished, Eat_donuocvaohinh, Eat_cake_chew, Eat_cake_chew_finished,
    Eat_wash_mouth, Eat_wash_mouth_finished, Eat_change_yowl, Eat_handwashing_openclose, Eat_handwashing_water,
    Eat_handwashing_lautay, Eat_handwashing_lautay_finished, Eat_handwashing_soap, Eat_lac_bot, Eat_chon_sai, Eat_chew1,
    Eat_chew2, Eat_dao_cat_hoaqua, Eat_dao_cat_pizza, Eat_pizza_bat, Eat_pizza_nuong, Eat_pizza_phomai,
    Eat_pizza_tuongot, Eat_pizza_otxanh, Eat_pizza_otdo, Eat_hamberger_cachua, Eat_hamberger_open, Eat_hamberger_phomai,
    Eat_hamberger_rau, Eat_hamberger_thit, Eat_hamberger_close, Eat_bread_bat, Eat_bread_phomai, Eat_bread_tat,
    Eat_bread_trung, Eat_bread_duabanhmivaodia, Eat_bread_duabanhmivaolo, Eat_fruitjuice_bat, Eat_fruitjuice_dongnap,
    Eat_fruitjuice_xaylopop, Eat_fruitjuice_tat, Eat_fruitjuice_donuocracoc, Eat_fruitjuice_hienthihoaqua,
    Eat_pizza_tat, Eat_dongucoc2, MiniGame1_Win, MiniGame1_Lose, MiniGame4_Win, MiniGame4_Lose, MiniGame2_Win,
    MiniGame2_Lose, MiniGame3_Win, MiniGame3_Lose, Sleep_bear, Sleep_ClockRing, Sleep_Sheep, Sleep_TurnOnLight,
    Sleep_Cold, Sleep_Blanket, Sleep_MusicPlay, Sleep_OpenMusic, Sleep_BookPlay, Sleep_OutCold, Sleep_Sleeping,
    Sleep_Sleepy, Sleep_TurnOffClock, Sleep_TurnOffLight, Sleep_WakeUp, Sleep_Yawn, Sleep_CloseMusic, Sleep_CloseBook,
    Eat_change_yowl2 = 186, Eat_pizza_molovisong, PlayInSide_piano_song, PlayInSide_sad, PlayInSide_sad2,
    PlayInSide_chucmung, PlayInSide_votay, PlayInSide_doantau, Eat_mucbotvaobinh1, Eat_mucbotvaobinh2,
    Eat_camthiakhuaybot1, Eat_camthiakhuaybot2, Menu_belly1, Menu_belly2, Menu_belly3, Menu_hand1, Menu_hand2,
    Menu_hand3, Menu_head1, Menu_head2, Menu_head3, Menu_leg1, Menu_leg2, PlayInSide_firework,
    Eat_fruitjuice_cocxuathien, Eat_chao_donuocrabat, Eat_chew3, Eat_chew4, Eat_happy3, Eat_happy4, Eat_koan, Eat_koan2,
    PlayOutSide_select, PlayOutSide_select_true, PlayOutSide_select_false, Shower_bach_tuoc, Shower_shark, Shower_pig,
    Shower_phao, Shower_water_gun2, Shower_thoi_bong, Shower_boat_duck, Shower_fish, DataSoundCommom_phao_hoa,
    PlayOutSide_oto, PlayOutSide_duquay, PlayOutSide_duxa, Shower_clap_water, PlayInSide_bubble_click, Sleep_bird,
    Sleep_penguin, Sleep_monkey, Sleep_music2_click, Sleep_music2_rotate, Sleep_turtle, Sleep_mosquito_fly,
    Sleep_mosquito_die_fly, Sleep_mosquito_die_idle, Sleep_mosquito_idle, Sleep_mosquito_attack, Shower_temp)
// clang-format on

} // namespace nursery
