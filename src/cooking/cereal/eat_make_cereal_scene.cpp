/*
 * Runs the cereal recipe as a chain in which taps start clips and the ends of clips open the next
 * step. The milk tap plays a clip on the carton and one on the bowl, and the carton's end opens
 * the picker. Closing the picker offers the box, the end of the bowl's pouring clip offers the
 * spoon, and the end of the spoon's clip hands over to the stirring of the base class. The stored
 * cereal id ties the steps together, as it selects the skins and the pour effects.
 */
#include "cooking/cereal/eat_make_cereal_scene.h"

#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {

using enum AudioType;
using Config::MOUSE_ITEM_TYPE;

EatMakeCerealScene::EatMakeCerealScene()
    : StirringScene(Config::GAME_SCENE::Eat_MakeCereal, Config::eat_makecereal_finished) {}

void EatMakeCerealScene::onStart() {
    StirringScene::onStart();
    touchMilkItem->InitCallBack({this, &EatMakeCerealScene::TouchMilkItem_CallBack});
    touchCerealItem->InitCallBack({this, &EatMakeCerealScene::TouchCerealItem_CallBack});
    touchSpoonItem->InitCallBack({this, &EatMakeCerealScene::TouchSpoonItem_CallBack});
    UiItemGroup->InitCallBack({this, &EatMakeCerealScene::ItemGroup_CallBack});
    milkAnimation->completed.add(this, &EatMakeCerealScene::MilkAnimation_Complete);
    cerealAnimation->signalled.add(this, &EatMakeCerealScene::CerealAnimation_Event);
    batAnimation->completed.add(this, &EatMakeCerealScene::BatAnimation_Complete);
    spoonAnimation->completed.add(this, &EatMakeCerealScene::SpoonAnimation_Complete);
    stopAll({Efx_Change, Efx_SparkleAreaWhite});
    // The stored cereal is what gets served, also when the picker is closed without a choice.
    showChosenCereal();
}

void EatMakeCerealScene::ResetViews() {
    StirringScene::ResetViews();
    hide({touchMilkItem, touchCerealItem, touchSpoonItem});
    milkAnimation->play("idle", true);
    cerealAnimation->play("idle", true);
    batAnimation->play("idle1", true);
    spoonAnimation->play("idle", true);
}

void EatMakeCerealScene::ShowViews() {
    StirringScene::ShowViews();
    makeCerealState = MAKECEREAL_STATE::TOUCH_MILK;
    milkAnimation->play("click", true);
    offer(*touchMilkItem);
    ShowTutorial_Touch_HopSua();
}

void EatMakeCerealScene::TouchMilkItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchMilkItem, Eat_do_nuoc);
    makeCerealState = MAKECEREAL_STATE::DOSUA;
    milkAnimation->play("dosua");
    batAnimation->play("1.dosua");
}

void EatMakeCerealScene::MilkAnimation_Complete(TrackEntry& entry) {
    // The picker waits for the carton's clip, not for the bowl's, which runs beside it under
    // another name.
    if (entry.name == "dosua") UiItemGroup->ShowItemGroup();
}

void EatMakeCerealScene::ItemGroup_CallBack(UIItemBase*, Config::Item_State state) {
    // CHOOSE previews a cereal and can come several times, with a fresh look for each choice. Any
    // other state ends the picking and offers the box.
    if (state == Config::Item_State::CHOOSE) {
        playSound(Eat_fruitjuice_hienthihoaqua);
        Efx_Change->play();
        showChosenCereal();
        cerealAnimation->play("click");
    } else {
        cerealAnimation->play("click", true);
        offer(*touchCerealItem);
        ShowTutorial_Touch_Cereal();
    }
}

void EatMakeCerealScene::showChosenCereal() {
    const std::string id = validChoice(Config::ITEM_TYPE::Cereal);
    cerealAnimation->setSkin(id);
    batAnimation->setSkin(id);
    // Cleared first, so that the effects of an earlier choice do not pour along with the new one.
    // If parentEfx has no child with this id, the list stays empty and the pour shows no effects.
    listEfx_DoNguCocChoosed.clear();
    if (const Node* pour = parentEfx->find(id))
        for (ParticleSystem* effect : pour->getAllInChildren<ParticleSystem>())
            listEfx_DoNguCocChoosed.emplace_back(effect);
}

void EatMakeCerealScene::TouchCerealItem_CallBack(MOUSE_ITEM_TYPE) {
    SoundManager::Ins().StopSoundLoop();
    take(*touchCerealItem, Eat_dongucoc2);
    cerealAnimation->play("dongucoc");
    batAnimation->play("2.dongucoc");
}

void EatMakeCerealScene::CerealAnimation_Event(TrackEntry&, const std::string& event) {
    start(showEffectsOf(event));
}

// Takes the event by value, because it is read after the wait, when the string that the signal
// passed by reference may be gone.
Routine EatMakeCerealScene::showEffectsOf(std::string event) {
    co_await seconds(0.01f);
    if (event == "start") {
        playAll(listEfx_DoNguCocChoosed);
        Node& box = cerealAnimation->node();
        // From its rest at 2.57 the box moves to 3.7 and back, 0.6 seconds each way, so the sweep
        // lasts 1.2 seconds.
        tween::sequence(box).append(tween::moveX(box, boxSweepX, 0.6f)).append(tween::moveX(box, boxRestX, 0.6f));
    } else if (event == "end") {
        hideAll(listEfx_DoNguCocChoosed);
    }
}

void EatMakeCerealScene::BatAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "1.dosua") {
        // Just keeps the bowl alive while the picker is in use. The recipe itself goes on from the
        // carton's clip.
        batAnimation->play("idle2", true);
    } else if (entry.name == "2.dongucoc") {
        spoonAnimation->play("click", true);
        offer(*touchSpoonItem);
        ShowTutorial_Touch_Spoon();
    } else if (entry.name == "3.khay") {
        endStirring();
    }
}

void EatMakeCerealScene::TouchSpoonItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchSpoonItem, Eat_camthiakhuaybot1);
    spoonAnimation->play("khay");
}

void EatMakeCerealScene::SpoonAnimation_Complete(TrackEntry& entry) {
    if (entry.name != "khay") return;
    // The bowl's clip starts here at time scale 0, so its end, which BatAnimation_Complete waits
    // for, comes after enough stirring.
    beginStirring(*batAnimation, "3.khay");
    ShowTutorial_Drag_Spoon();
}

void EatMakeCerealScene::SetFinished() {
    StirringScene::SetFinished();
    Efx_SparkleAreaWhite->play();
}

} // namespace nursery
