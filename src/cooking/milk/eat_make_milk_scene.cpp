/*
 * Plays the milk recipe as a chain of states: water, powder, closing, shaking. Taps go through
 * accept, which checks the state and moves it on, and completed clips unlock the next target. The
 * powder step has a drag in the middle, reported by the spoon, and the state stays DO_SUA
 * throughout it. Bottle clips and effects run in timed routines beside the main clip. The end of
 * the shaking clip leads to the finish button.
 */
#include "cooking/milk/eat_make_milk_scene.h"

#include "foundations/config/config.h"

namespace nursery {

using enum AudioType;
using State = EatMakeMilkScene::MAKEMILK_STATE;

EatMakeMilkScene::EatMakeMilkScene() : CookingScene(Config::GAME_SCENE::EatMakeMilk, Config::eat_makemilk_finished) {}

void EatMakeMilkScene::onStart() {
    binhnnuoc->completed.add(this, &EatMakeMilkScene::BinhNuoc_Animation_Finished);
    // The front and back halves play alike, and one of them is listened to, so a bottle clip
    // advances the recipe once.
    binhsua->completed.add(this, &EatMakeMilkScene::BinhSua_Animation_Finished);
    hopsua->completed.add(this, &EatMakeMilkScene::HopSua_Animation_Finished);
    binhnnuoc->play("idle", true);
    playBottle("idle1", true);
    hopsua->play("idle1", true);
    binhnuocItem->SetBinhNuoc_Enable();
    CookingScene::onStart();
}

void EatMakeMilkScene::Init() {
    SetBinhNuoc_Animation();
    CookingScene::Init();
}

void EatMakeMilkScene::SetBinhNuoc_Animation() {
    binhnnuoc->play("click", true);
    ShowTutorial_Touch_BinhNuoc();
}

void EatMakeMilkScene::TouchBinhNuoc() {
    // The tap starts the kettle, the bottle and the steam together, but the end of the kettle's
    // clip is what moves the recipe on.
    if (!accept(*binhnuocItem, State::START, State::DO_NUOC)) return;
    binhnnuoc->play("do_nuoc");
    start(BinhSua_SetAnim_DoNuoc());
    start(ShowEfx_DoNuoc());
    playSound(Eat_donuocvaohinh);
}

void EatMakeMilkScene::BinhNuoc_Animation_Finished(TrackEntry& entry) {
    // The looping idle and click clips may complete too and must not advance the state.
    if (entry.name != "do_nuoc") return;
    makeMilkState = State::DO_NUOC_FINISHED;
    SetHopSua_Animation();
}

void EatMakeMilkScene::SetHopSua_Animation() {
    hopsuaItem->SetHopSua_Enable();
    hopsua->play("click", true);
    ShowTutorial_Touch_HopSua();
}

void EatMakeMilkScene::TouchHopSua() {
    if (!accept(*hopsuaItem, State::DO_NUOC_FINISHED, State::DO_SUA)) return;
    hopsua->play("do_sua1");
    playSound(Eat_mucbotvaobinh1);
}

void EatMakeMilkScene::HopSua_Animation_Finished(TrackEntry& entry) {
    if (entry.name == "do_sua1") {
        hopsua->play("do_sua1.1", true);
        ShowTutorial_Drag_Spoon();
        // The spoon becomes draggable once the scooping clip has ended.
        spoonItem->SetSpoonBoneOverride(true);
    } else if (entry.name == "do_sua2") {
        makeMilkState = State::DO_SUA_FINISHED;
        SetBinhSua_Animation();
    }
}

void EatMakeMilkScene::DragSpoonToBinhSuaFinished() {
    spoonItem->SetSpoonBoneOverride(false);
    hopsua->clearTracks();
    hopsua->play("do_sua2");
    playSound(Eat_mucbotvaobinh2);
    start(BinhSua_SetAnim_DoSua());
    start(ShowEfx_DoSua());
    start(HideEfx_DoSua());
}

void EatMakeMilkScene::SetBinhSua_Animation() {
    binhsuaItem->SetBinhSua_Enable();
    playBottle("click_napbinh", true);
    ShowTutorial_Touch_BinhSua();
}

void EatMakeMilkScene::TouchBinhSua() {
    if (!accept(*binhsuaItem, State::DO_SUA_FINISHED, State::BINH_SUA_DONGNAP)) return;
    playBottle("dong_nap");
    playSound(Eat_milkbottle_close);
    HideEfx_DoNuoc();
}

void EatMakeMilkScene::BinhSua_Animation_Finished(TrackEntry& entry) {
    if (entry.name == "dong_nap") {
        // Shaking follows closing without another tap.
        makeMilkState = State::BINH_SUA_LACSUA;
        playBottle("lac_sua");
    } else if (entry.name == "lac_sua") {
        makeMilkState = State::END;
        start(SetEndMakeMilk());
    }
}

Routine EatMakeMilkScene::SetEndMakeMilk() {
    playSound(Eat_finished);
    co_await seconds(1);
    finishFlow().ShowFinishedBtn();
}

Routine EatMakeMilkScene::BinhSua_SetAnim_DoNuoc() {
    co_await nextFrame();
    playBottle("do_nuoc");
}

Routine EatMakeMilkScene::BinhSua_SetAnim_DoSua() {
    co_await seconds(0.1f);
    binhsua->clearTracks();
    playBottle("do_sua");
}

Routine EatMakeMilkScene::HideEfx_DoSua() {
    co_await seconds(1.2f);
    stopAll(listEfx_DoSua);
    co_await seconds(1);
    hideAll(listEfx_DoSua);
}

// Refuses a tap in the wrong state without sound or change. Otherwise the state moves on before
// returning, so a second tap fails: after DO_SUA_FINISHED has become BINH_SUA_DONGNAP,
// TouchBinhSua finds no match.
bool EatMakeMilkScene::accept(PressProp& target, State state, State next) {
    if (makeMilkState != state) return false;
    playClick();
    makeMilkState = next;
    target.setTouchable(false);
    hideHint();
    return true;
}

// Bottle clips are started here on both skeletons, since playing one alone would pull the halves
// apart.
void EatMakeMilkScene::playBottle(std::string_view clip, bool loop) {
    binhsua->play(clip, loop);
    binhsua2->play(clip, loop);
}

} // namespace nursery
