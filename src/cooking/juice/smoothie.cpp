/*
 * Runs the blender as a state machine driven by two sources, touches on the lid and switch and the
 * completion of skeleton clips. A touch starts a clip, and the end of that clip reveals the next
 * target or tells the scene to go on. The scene supplies the fruit between opening and closing,
 * through SetPushFruitInSmoothie and SetPushFruitFinished. A touch gets past its guard in
 * START_CLICK for the lid, and in DAY_NAP or TAT for the switch. The callback at the end of the
 * pouring clip hands control back to the owner.
 */
#include "cooking/juice/smoothie.h"

#include "cooking/juice/juice_scene.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {

using enum EatMakeFruitJuice_Smoothie::Smoothie_State;

void EatMakeFruitJuice_Coc::SetCoc_Skin(const std::string& name) {
    cocAnimation->setSkin(name);
    // Slots go back to the setup pose so that the new skin's attachments show. This also resets
    // slot colours, so the juice colour has to be set afterwards.
    cocAnimation->setSlotsToSetupPose();
    cocAnimation->slot("juice").color = cocAnimation->slot("stream").color = Config::dicFruitJuice_Colors.at(name);
}

void SmoothieControl::SetTouch_Enable() {
    node().require<Collider>().setEnabled(true);
}

void SmoothieControl::SetTouch_Disable() {
    node().require<Collider>().setEnabled(false);
}

void EatMakeFruitJuice_Smoothie::onStart() {
    // Without this listener the clips would end unnoticed and the blender would stop after its
    // first step.
    smoothieAnimation->completed.add(this, &EatMakeFruitJuice_Smoothie::SmoothieAnimation_Complete);
    smoothie_Lap->InitCallBack({this, &EatMakeFruitJuice_Smoothie::EatMakeFruitJuice_Smoothie_Lap_CallBack});
    smoothie_Switch->InitCallBack({this, &EatMakeFruitJuice_Smoothie::EatMakeFruitJuice_Smoothie_Switch_CallBack});
    invoke("appear", 0.5f, [] { KitchenScene::playSound(AudioType::Eat_fruitjuice_cocxuathien); });
}

void EatMakeFruitJuice_Smoothie::InitSmoothie() {
    smoothie_Top->node().setActive(false);
    smoothie_Lap->node().setActive(true);
    smoothie_Switch->node().setActive(false);
    SetAnim_1Click();
    // Until this state is set, a press on the lid makes a click and nothing else.
    state = START_CLICK;
    EatMakeFruitJuiceScene::instance->ShowTutorial_Touch_Smoothie_Open();
}

void EatMakeFruitJuice_Smoothie::EatMakeFruitJuice_Smoothie_Lap_CallBack(Config::MOUSE_ITEM_TYPE /*type*/) {
    KitchenScene::playClick();
    // The click sounds for any press, but the lid opens once: the state moves to START_MOLAP
    // below, and later presses end here.
    if (state != START_CLICK) return;
    KitchenScene::hideHint();
    KitchenScene::playSound(AudioType::Eat_fruitjuice_microwave_open);
    smoothie_Lap->node().setActive(false);
    SetAnim_2MoLap();
    state = START_MOLAP;
}

void EatMakeFruitJuice_Smoothie::SetPushFruitInSmoothie(const std::string& name) {
    // The colour is looked up first, so a name that has no entry fails before the skeleton is
    // touched.
    const Color juice = Config::dicFruitJuice_Colors.at(name);
    smoothieAnimation->setSkin(name);
    smoothieAnimation->setSlotsToSetupPose();
    // Tinted after the slot reset above, which would otherwise undo the colour.
    smoothieAnimation->slot("nc").color = juice;
    for (const auto& effect : listEfxChangeColors) effect->setStartColor(juice);
    KitchenScene::playSound(AudioType::Eat_fruitjuice_microwave_select_fruitjuice);
    // At 0.6 speed the clip lasts about 1.67 times its normal length, and its completion, which
    // tells the scene that the fruit is in, comes later to match.
    smoothieAnimation->play("4.do").timeScale = 0.6f;
}

void EatMakeFruitJuice_Smoothie::SetPushFruitFinished() {
    smoothie_Top->node().setActive(false);
    // The state is ready for the switch already, but the switch's node is shown when the closing
    // clip ends.
    state = DAY_NAP;
    smoothieAnimation->play("6.dong_nap");
}

void EatMakeFruitJuice_Smoothie::EatMakeFruitJuice_Smoothie_Switch_CallBack(Config::MOUSE_ITEM_TYPE /*type*/) {
    KitchenScene::playClick();
    // The switch reports both a tap and a release. If one touch brings both, the first has moved
    // the state to XAY or ROT, and the second is dropped here.
    if (state != DAY_NAP && state != TAT) return;
    KitchenScene::hideHint();
    smoothie_Switch->node().setActive(false);
    state == DAY_NAP ? switchOn() : switchOff();
}

void EatMakeFruitJuice_Smoothie::switchOn() {
    KitchenScene::playSound(AudioType::Eat_fruitjuice_bat);
    // The whirr waits 1.075 seconds after the switch sound. It keeps sounding until switchOff
    // stops the loop.
    invoke("whirr", 1.075f, [] { KitchenScene::playSound(AudioType::Eat_fruitjuice_xaylopop, true); });
    smoothieAnimation->play("9.xay");
    state = XAY;
}

void EatMakeFruitJuice_Smoothie::switchOff() {
    SoundManager::Ins().StopSoundLoop();
    KitchenScene::playSound(AudioType::Eat_fruitjuice_tat);
    KitchenScene::playSound(AudioType::Eat_fruitjuice_donuocracoc);
    smoothieAnimation->play("12.rot");
    // The glass starts its pouring clip together with the blender's, so that the two run side by
    // side.
    cocAniatmion->SetCoc_Rot_NuocHoaQua();
    state = ROT;
}

void EatMakeFruitJuice_Smoothie::SmoothieAnimation_Complete(TrackEntry& entry) {
    EatMakeFruitJuiceScene& scene = *EatMakeFruitJuiceScene::instance;
    if (entry.name == "2.mo_nap") {
        smoothie_Top->node().setActive(true);
        scene.ShowTutorial_DragFruit();
    } else if (entry.name == "4.do") {
        smoothieAnimation->play("5", true);
        scene.SetDo_Finished();
    } else if (entry.name == "6.dong_nap") {
        KitchenScene::playSound(AudioType::Eat_fruitjuice_micorewave_close);
        smoothieAnimation->play("8.bat", true);
        smoothie_Switch->node().setActive(true);
        scene.ShowTutorial_Touch_Smoothie_ON();
    } else if (entry.name == "9.xay") {
        smoothie_Switch->node().setActive(true);
        smoothieAnimation->play("10.tat", true);
        scene.ShowTutorial_Touch_Smoothie_OFF();
        // From here the switch means off. While the blender runs in XAY, its reports are ignored.
        state = TAT;
    } else if (entry.name == "12.rot") {
        EatMakeFruitJuice_Smoothie_CallBack();
    }
}

} // namespace nursery
