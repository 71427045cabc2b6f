/*
 * Runs the porridge as a state machine driven by picker callbacks, taps and finished animations.
 * The order is flour picker, flour box, jug, vegetable picker, spoon, stirring. `makeChaoState`
 * ties the steps together: taps are checked against it, the one picker callback uses it to tell
 * flour from vegetable, and effects are picked by it. An animation's name links the `play` call to
 * its branch in a completion handler, so both have to change together.
 */
#include "cooking/porridge/eat_make_chao_scene.h"

#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {

using enum AudioType;
using Config::ITEM_TYPE;
using State = EatMakeChaoScene::MAKECHAO_STATE;

EatMakeChaoScene::EatMakeChaoScene() : StirringScene(Config::GAME_SCENE::EatMakeChao, Config::eat_makechao_finished) {}

void EatMakeChaoScene::onStart() {
    StirringScene::onStart();
    flourGroup->InitCallBack({this, &EatMakeChaoScene::ItemGroup_CallBack});
    fruitGroup->InitCallBack({this, &EatMakeChaoScene::ItemGroup_CallBack});
    makeChaoAnimation->completed.add(this, &EatMakeChaoScene::MakeChaoAnimation_Complete);
    makeChaoAnimation->signalled.add(this, &EatMakeChaoScene::MakeChaoAnimation_Event);
    spoonAnimation->completed.add(this, &EatMakeChaoScene::SpoonAnimation_Complete);
}

void EatMakeChaoScene::Init() {
    StirringScene::Init();
    SetFlour_Attackment(validChoice(ITEM_TYPE::Eat_MakeChao_Flour));
    SetFruit_Skin(validChoice(ITEM_TYPE::Eat_MakeChao_Fruit));
    // Set before the picker opens, because `ItemGroup_CallBack` reads it to know that the flour is
    // being picked.
    makeChaoState = State::START;
    SetAnim_Start();
    showPicker(*flourGroup);
}

void EatMakeChaoScene::ResetViews() {
    hide({finishedBtn, touchBinhNuocItem, touchFlourItem, touchSpoonItem});
    hideAll(listEfx_DoNuoc);
    hideAll(listEfx_Flour);
}

void EatMakeChaoScene::showPicker(UIItemGroup& picker) {
    UiItemGroup = picker;
    picker.ShowItemGroup();
}

// A choice is only a preview: it changes the look and leaves the step open, so another item can
// still be picked. A state other than `CHOOSE` ends the step. Calls outside the two picking states
// do nothing.
void EatMakeChaoScene::ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state) {
    const bool isChoice = state == Config::Item_State::CHOOSE;
    if (makeChaoState == State::START) {
        playSound(Eat_lac_bot);
        if (!isChoice) return SetAnim_0HopBot();
        SetAnim_Start();
        SetFlour_Attackment(cell->id);
    } else if (makeChaoState == State::CHOOSE_FRUIT) {
        isChoice ? SetAnim_4Rau(cell->id) : SetAnim_5Thia();
    }
}

void EatMakeChaoScene::SetAnim_Start() {
    makeChaoAnimation->play("0.hop");
}

// The box now loops until it is tapped; the completion handler has no branch for "0.hop", so only
// the tap moves on.
void EatMakeChaoScene::SetAnim_0HopBot() {
    makeChaoState = State::CHOOSE_FLOUR;
    makeChaoAnimation->play("0.hop", true);
    offer(*touchFlourItem);
    showTouchHint(EAT_MAKECHAO_TOUCH_FLOUR, *touchFlourTranform);
}

void EatMakeChaoScene::TouchFlourItem() {
    // `SetAnim_1Dobot` changes the state at once, so a second tap ends here and the flour is
    // poured once.
    if (makeChaoState != State::CHOOSE_FLOUR) return;
    SoundManager::Ins().StopSoundLoop();
    take(*touchFlourItem, Eat_do_ngucoc);
    SetAnim_1Dobot();
}

void EatMakeChaoScene::SetAnim_1Dobot() {
    makeChaoState = State::TOUCH_FLOUR;
    makeChaoAnimation->play("1.dobot").mixDuration = 0.2f;
}

void EatMakeChaoScene::SetAnim_2BinhNuoc() {
    makeChaoState = State::TOUCH_FLOUR_FINISHED;
    makeChaoAnimation->play("2.binh", true);
    binhNuocAnimation->play("click", true);
    offer(*touchBinhNuocItem);
    showTouchHint(EAT_MAKECHAO_TOUCH_BINHNUOC, *touchBinhNuocTranform);
}

void EatMakeChaoScene::TouchBinhNuoc() {
    if (makeChaoState != State::TOUCH_FLOUR_FINISHED) return;
    take(*touchBinhNuocItem, Eat_chao_donuocrabat);
    SetAnim_3DoNuoc();
}

void EatMakeChaoScene::SetAnim_3DoNuoc() {
    makeChaoState = State::TOUCH_BINH_NUOC;
    makeChaoAnimation->play("3.donuoc");
    binhNuocAnimation->play("do_nuoc");
}

// Runs once as the picker opens, with the stored vegetable, and again for each choice, so setting
// the state here has to be harmless when repeated.
void EatMakeChaoScene::SetAnim_4Rau(const std::string& vegetable) {
    makeChaoState = State::CHOOSE_FRUIT;
    playAll(listEfx_StarFruit);
    makeChaoAnimation->play("4.rau");
    SetFruit_Skin(vegetable);
}

void EatMakeChaoScene::SetAnim_5Thia() {
    makeChaoState = State::CHOOSE_FRUIT_FINISHED;
    spoonAnimation->play("click", true);
    offer(*touchSpoonItem);
    showTouchHint(EAT_MAKECHAO_TOUCH_SPOON, *touchSpoonTranform);
}

void EatMakeChaoScene::TouchSpoonItem() {
    if (makeChaoState != State::CHOOSE_FRUIT_FINISHED) return;
    take(*touchSpoonItem, Eat_camthiakhuaybot1);
    // Leaves `CHOOSE_FRUIT_FINISHED` before the spoon moves, so more taps are ignored; stirring
    // itself waits for "khay" to complete.
    makeChaoState = State::KHUAY_CHAO;
    spoonAnimation->play("khay");
}

void EatMakeChaoScene::SpoonAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "khay") SetAnim_6Khuay();
}

void EatMakeChaoScene::SetAnim_6Khuay() {
    beginStirring(*makeChaoAnimation, "6.khay_fix");
    showDragHint(EAT_MAKECHAO_DRAG_SPOON, *startSpoonDragAA, *endSpoonDragAA);
}

void EatMakeChaoScene::SetCheckKhuay(bool isMoving) {
    StirringScene::SetCheckKhuay(isMoving);
    isMoving ? playAll({efx_KhuayBot}) : efx_KhuayBot->stop();
}

// Stops the particles on release too, without relying on a last `SetCheckKhuay(false)`.
void EatMakeChaoScene::SetTouchUp_Spoon() {
    StirringScene::SetTouchUp_Spoon();
    efx_KhuayBot->stop();
}

void EatMakeChaoScene::MakeChaoAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "1.dobot") {
        SetAnim_2BinhNuoc();
    } else if (entry.name == "3.donuoc") {
        showPicker(*fruitGroup);
        // This call moves the state to `CHOOSE_FRUIT`; before it, the picker's callback would be
        // ignored.
        SetAnim_4Rau(Config::GetCurrItemType(ITEM_TYPE::Eat_MakeChao_Fruit));
    } else if (entry.name == "6.khay_fix") {
        makeChaoState = State::END;
        endStirring();
    }
}

void EatMakeChaoScene::MakeChaoAnimation_Event(TrackEntry&, const std::string& event) {
    // The state is taken now, since the routine waits before using it. An "end" that comes just
    // before "1.dobot" completes still hides the flour, though the scene is by then in
    // `TOUCH_FLOUR_FINISHED`.
    start(showEffectsOf(event, makeChaoState));
}

// `event` is a copy because the routine outlives the caller's reference.
Routine EatMakeChaoScene::showEffectsOf(std::string event, State state) {
    co_await seconds(0.01f);
    // Handled in any state, ahead of the pouring steps, which give "star" and "end" their own
    // meanings.
    if (event == "bot") {
        playAll(listEfx_LacBot);
        co_await seconds(2);
        hideAll(listEfx_LacBot);
    } else if (state == State::TOUCH_FLOUR) {
        if (event == "star") playAll(listEfx_Flour);
        if (event == "end") hideAll(listEfx_Flour);
    } else if (state == State::TOUCH_BINH_NUOC) {
        if (event == "end") stopAll(listEfx_DoNuoc);
        if (event != "star") co_return;
        co_await seconds(0.2f);
        playAll(listEfx_FogBatNuoc);
    }
}

} // namespace nursery
