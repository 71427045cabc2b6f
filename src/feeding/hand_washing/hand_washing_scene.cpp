/*
 * Leads through washing hands: soap, water, towel, end. The steps are chained by short routines,
 * by the names of completed hand clips and by the callbacks of soap, tap and towel. Soaping is
 * done when all zones have been touched, rinsing when the tap has been opened and closed, and
 * drying when both hands have their full count of strokes. The tools start disabled and are
 * enabled in their own step, which keeps the order. The finish button leaves through FinishFlow,
 * while the way back goes to the menu.
 */
#include "feeding/hand_washing/hand_washing_scene.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/graphics/camera.h"
#include "feeding/eat/eat_cues.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

using enum Eat_HandWashingScene::EAT_HANDWASHING_STATE;
using Config::MOUSE_ITEM_TYPE;
using Config::TUT_HANDGUIDE;

constexpr float widestForFullSizeHands = 1.7813333f;

Color wetness(int strokes) {
    // Opacity falls evenly with the strokes: 1 at none, 0.5 at half of strokesToDry, 0 at all of
    // them. Without the cast, integer division would keep it at 1 until the last stroke.
    return {1, 1, 1, 1 - float(strokes) / Eat_HandWashingScene::strokesToDry};
}

} // namespace

void Eat_HandWashingScene::onStart() {
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("eat_handwashing", lowerCase(node().name));
    // An aspect of 2 shrinks the hands to 0.9 and lifts them by 0.2; up to the limit they keep
    // full size at the origin.
    const bool isWide = screen::aspect() > widestForFullSizeHands;
    handObject->scale = Vec2(isWide ? 0.9f : 1);
    handObject->position = {0, isWide ? 0.2f : 0};

    // There is no flag to hand over here, hence the null pointer, and the button presses itself
    // after 3 s instead of the default 5.
    finishFlow_ = node().add<FinishFlow>(FinishFlow::Setup{finishedBtn, backBtn, listViews, nullptr, 3});
    backBtn->OnPointerClickCallBack_Completed.add(this, &Eat_HandWashingScene::TouchBack);
    // Connected before Init, which schedules the first clip: the end of that clip is what leads on
    // to the soap.
    handAnimation->completed.add(this, &Eat_HandWashingScene::HandAnimation_Completed);
    Init();
    Config::resetEatQuest();
}

void Eat_HandWashingScene::Init() {
    ResetViews();
    start(ShowViews_IEnumerator());
    eatHandWashingState = START;

    banhXaPhong->InitCallBack({this, &Eat_HandWashingScene::BanhXaPhong_CallBack});
    khanlauTay->InitCallBack({this, &Eat_HandWashingScene::ItemWiper_CallBack});
    pushWater->SetInit({this, &Eat_HandWashingScene::PushWater_CallBack});
    banhXaPhong->SetBanhXaPhong_Disable();
    khanlauTay->SetWiper_Disable();
    pushWater->SetPushWater_Disable();
    for (const auto& target : {handBlanket_Left, handBlanket_Right}) {
        target->Init({this, &Eat_HandWashingScene::HandBlanket_CallBack});
        // The towel's targets stay inactive until SetState_Blanket, so no stroke is counted during
        // soaping or rinsing.
        target->node().setActive(false);
    }

    start(SetState_Start());
    for (const auto& effect : listFinishedEfxs) effect->stop();
    eat::play(AudioType::Eat_fruitjuice_showfruit);
}

void Eat_HandWashingScene::ResetViews() {
    for (const auto& view : listViews) view->node().setActive(false);
}

Routine Eat_HandWashingScene::ShowViews_IEnumerator() {
    co_await seconds(0.3f);
    ShowViews();
}

void Eat_HandWashingScene::ShowViews() {
    for (const auto& view : listViews) view->ShowView();
}

void Eat_HandWashingScene::TouchBack() {
    if (!finishFlow_->BeginLeaving()) return;
    // The water would otherwise run on in the hub.
    stopAllRoutines();
    SoundManager::Ins().StopSoundLoop();
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Menu);
}

void Eat_HandWashingScene::HandAnimation_Completed(TrackEntry& entry) {
    // Three clips lead on when they end. The looping ones, such as "hand/2.soap2", match none of
    // these names.
    if (entry.name == "hand/1.start") start(SetState_Soap());
    if (entry.name == "hand/2.soap") start(SetState_Soap2());
    if (entry.name == "hand/3.water") SetState_Water2();
}

Routine Eat_HandWashingScene::SetState_Start() {
    co_await seconds(0.1f);
    handAnimation->play("hand/1.start");
}

// Soap

Routine Eat_HandWashingScene::SetState_Soap() {
    // The tiny wait lets the completion callback that started this routine return before the next
    // clip is played.
    co_await seconds(0.01f);
    eatHandWashingState = SOAP;
    start(SetState_Soap_BanhXaPhong_Enable());
    handAnimation->play("hand/2.soap");
}

Routine Eat_HandWashingScene::SetState_Soap2() {
    co_await seconds(0.01f);
    eatHandWashingState = SOAP2;
    handAnimation->play("hand/2.soap2", true);
}

Routine Eat_HandWashingScene::SetState_Soap_BanhXaPhong_Enable() {
    co_await seconds(0.5f);
    progressBar->Show();
    banhXaPhong->SetBanhXaPhong_Enable();
    banhXaPhong->ShowBanhXaPhongSelected();
    ShowTutorial_DragBanhXaPhong();
    // The polling begins only now that the soap can be used.
    start(CheckHandDirty());
}

void Eat_HandWashingScene::BanhXaPhong_CallBack(MOUSE_ITEM_TYPE type) {
    if (type == MOUSE_ITEM_TYPE::MOUSE_DOWN) eat::hideHint();
    // Let go too early, the soap is shown as selected again.
    if (type == MOUSE_ITEM_TYPE::MOUSE_UP && !CheckHandDirty_SoapFinished()) banhXaPhong->ShowBanhXaPhongSelected();
}

void Eat_HandWashingScene::AddCountGroupItemSoap() {
    // This drives the bar alone: the first call shows 1 / soapZones. The end of the step is
    // decided by CheckHandDirty_SoapFinished.
    progressBar->Show222(float(++countGroupItemSoap) / soapZones);
}

bool Eat_HandWashingScene::CheckHandDirty_SoapFinished() const {
    // For an empty list this is true, so without zones the step would end at the first poll.
    return std::all_of(list_handDirtyCheck.begin(), list_handDirtyCheck.end(),
                       [](const auto& zone) { return zone->indexCollision > 0; });
}

Routine Eat_HandWashingScene::CheckHandDirty() {
    // Tests about five times a second. Because this loop ends the step, and not the release of the
    // soap, the water can follow while the soap is still held.
    do {
        co_await seconds(0.2f);
    } while (!CheckHandDirty_SoapFinished());
    start(SetState_Water());
}

// Water

Routine Eat_HandWashingScene::SetState_Water() {
    banhXaPhong->SetReset();
    eatHandWashingState = WATER;
    co_await seconds(1);
    handAnimation->play("hand/3.water");
    start(SetState_Water_PushSwitch());
}

void Eat_HandWashingScene::SetState_Water2() {
    // WATER2 is set right after this test, so the loop is started once even if the completion is
    // reported again.
    if (eatHandWashingState != WATER) return;
    eatHandWashingState = WATER2;
    handAnimation->play("hand/3.water2", true);
}

Routine Eat_HandWashingScene::SetState_Water_PushSwitch() {
    co_await seconds(0.5f);
    offerTap();
    ShowTutorial_TouchPushWater_ON();
}

void Eat_HandWashingScene::offerTap() {
    pushWater->SetPushWater_Animation();
    pushWater->SetPushWater_Enable();
}

void Eat_HandWashingScene::PushWater_CallBack(bool isPushOn) {
    start(isPushOn ? ShowPushWater_Efx_ON() : ShowPushWater_Efx_OFF());
    eat::play(AudioType::Eat_handwashing_openclose);
    eat::hideHint();
}

Routine Eat_HandWashingScene::ShowPushWater_Efx_ON() {
    // Disabled at once, so a second tap cannot land while the water starts.
    // SetAllItemSoap_Finished offers the tap again about 2.7 s later, for closing.
    pushWater->SetPushWater_Disable();
    co_await seconds(0.2f);
    eat::loop(AudioType::Eat_handwashing_water);
    for (const auto& effect : listPushWaterEfxs) effect->node().setActive(true);
    start(SetAllItemSoap_Finished());
}

Routine Eat_HandWashingScene::SetAllItemSoap_Finished() {
    co_await seconds(1);
    for (const auto& zone : list_handDirtyCheck) zone->HideAllItemSoap();
    // The order matters: the reset brings the slots back to their setup colours, so the dirt has
    // to be made transparent after it.
    handAnimation->setSlotsToSetupPose();
    handAnimation->slot("R_dirty").color = handAnimation->slot("L_dirty").color = {1, 1, 1, 0};
    co_await seconds(1.5f);
    offerTap();
    ShowTutorial_TouchPushWater_OFF();
}

Routine Eat_HandWashingScene::ShowPushWater_Efx_OFF() {
    pushWater->SetPushWater_Disable();
    co_await seconds(0.2f);
    // Stopped first and switched off 0.2 s later, which gives the water already flowing a moment
    // to run out.
    for (const auto& effect : listPushWaterEfxs) effect->stop();
    co_await seconds(0.2f);
    for (const auto& effect : listPushWaterEfxs) effect->node().setActive(false);
    SoundManager::Ins().StopSoundLoop();
    start(SetState_Blanket());
}

// Towel

Routine Eat_HandWashingScene::SetState_Blanket() {
    eatHandWashingState = BLANKET;
    handAnimation->play("hand/4.blanket", true);
    co_await seconds(0.5f);
    progressBar->Show();
    khanlauTay->SetWiper_Enable();
    khanlauTay->ShowWiper_Animation();
    handBlanket_Left->node().setActive(true);
    handBlanket_Right->node().setActive(true);
    ShowTutorial_DragKhanLau();
}

void Eat_HandWashingScene::ItemWiper_CallBack(MOUSE_ITEM_TYPE type) {
    if (type == MOUSE_ITEM_TYPE::MOUSE_DOWN) eat::hideHint();
    if (type == MOUSE_ITEM_TYPE::MOUSE_UP && areHandsDry()) khanlauTay->SetWiper_Disable();
}

void Eat_HandWashingScene::HandBlanket_CallBack(bool isRightHand, int /*indexCollision*/) {
    // Dry hands stay dry: a towel that goes on rubbing them chimes no more and does not begin the end again.
    if (areHandsDry()) return;
    int& strokes = isRightHand ? handBlanket_IndexCollion_Right : handBlanket_IndexCollion_Left;
    // The limit keeps extra strokes on one hand from filling the bar in place of the other.
    strokes = std::min(strokes + 1, strokesToDry);
    // Each hand is worth half the bar: one dry and one untouched give 0.5.
    progressBar->Show222(float(handBlanket_IndexCollion_Left + handBlanket_IndexCollion_Right) / (2 * strokesToDry));
    handAnimation->setSlotsToSetupPose();
    // Both hands are coloured again, not just the rubbed one, because the reset above covers all
    // slots.
    handAnimation->slot("R_wet").color = wetness(handBlanket_IndexCollion_Right);
    handAnimation->slot("L_wet").color = wetness(handBlanket_IndexCollion_Left);
    // Passed only by the stroke that completes the second hand, since the test at the top turns
    // later ones away.
    if (!areHandsDry()) return;
    eat::playOnce(AudioType::Eat_handwashing_lautay_finished, true);
    start(SetState_End());
}

bool Eat_HandWashingScene::areHandsDry() const {
    // The smaller count reaches the limit only when both have.
    return std::min(handBlanket_IndexCollion_Left, handBlanket_IndexCollion_Right) == strokesToDry;
}

// The end

Routine Eat_HandWashingScene::SetState_End() {
    co_await seconds(0.2f);
    // Takes the towel back even if it is still held, as the end does not wait for its release.
    khanlauTay->SetReset();
    eatHandWashingState = END;
    handAnimation->play("hand/5.end", true);
    for (const auto& effect : listFinishedEfxs) effect->play();
    co_await seconds(2);
    SetFinished();
}

void Eat_HandWashingScene::SetFinished() {
    if (isFinished) return;
    isFinished = true;
    finishedBtn->node().setActive(true);
    eat::play(AudioType::Eat_finished);
    // The button was activated directly and not through ShowFinishedBtn, so the pulse and the
    // timer have to be started here.
    finishFlow_->SetFinishedBtn_Animation();
}

// Hints

void Eat_HandWashingScene::ShowTutorial_DragBanhXaPhong() {
    showDragHint(TUT_HANDGUIDE::EAT_HAND_WASHING_TOUCH_SOAP, *banhXaPhong);
}

void Eat_HandWashingScene::ShowTutorial_TouchPushWater_ON() {
    showTapHint(TUT_HANDGUIDE::EAT_HAND_WASHING_TOUCH_WATERTAP_ON);
}

void Eat_HandWashingScene::ShowTutorial_TouchPushWater_OFF() {
    showTapHint(TUT_HANDGUIDE::EAT_HAND_WASHING_TOUCH_WATERTAP_OFF);
}

void Eat_HandWashingScene::ShowTutorial_DragKhanLau() {
    showDragHint(TUT_HANDGUIDE::EAT_HAND_WASHING_TOUCH_WATERTAP_WIPER, *khanlauTay);
}

void Eat_HandWashingScene::showTapHint(TUT_HANDGUIDE hint) {
    GameSceneManager::instance().TutShow_Touch_HandGuide(hint, *tutTranformParent, pushWater->node().worldPosition());
}

// Soap and towel share one target; only the starting point differs.
void Eat_HandWashingScene::showDragHint(TUT_HANDGUIDE hint, const Component& tool) {
    GameSceneManager::instance().TutShow_Drag_HandGuide(hint, *tutTranformParent, tool.node().worldPosition(),
                                                        tutHandTargetTranform->worldPosition());
}

} // namespace nursery
