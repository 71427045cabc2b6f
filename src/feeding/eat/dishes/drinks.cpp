/*
 * Handles the drinks, which are carried to the mouth full and brought back to the table empty. A
 * release tells a bite from a miss through `report`, and separate methods show the empty vessel.
 * The milk for three-year-olds runs as a chain: pressing the carton starts the filling of the cup,
 * the end of the cup's clip unlocks it, and `EVENT_1` goes to the owner. `onStart` has to join
 * carton and cup before the first press.
 */
#include "feeding/eat/dishes/drinks.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "feeding/eat/eat_cues.h"
#include "feeding/eat/eat_scene.h"
#include "foundations/config/config.h"

namespace nursery {
namespace {

const Vec2 onTable{0, -1.5f};
constexpr const char* fillClip = "rot";
constexpr const char* pourClip = "ABC/dosua_ngan";
/// The pouring carton passes between the cup's two layers.
constexpr int standingOrder = 6, pouringOrder = 8;

} // namespace

std::string chosenJuice() {
    const std::string stored = Config::GetCurrItemType(Config::ITEM_TYPE::FruitJuice);
    // The first key stands in for an unknown choice, so the colour table must not be empty.
    return Config::dicFruitJuice_Colors.contains(stored) ? stored : Config::dicFruitJuice_Colors.begin()->first;
}

void EatDrink::Released(bool isBite) {
    report(isBite ? Report::MOUSE_UP : Report::MOUSE_UP_NONE);
    if (isBite) EndLook();
}

void EatDrink::Place() {
    node().setActive(true);
    node().position = onTable;
    node().scale = Vec2(1);
}

// The node may be hidden, as `SetStart_Eating_Milk` does with the cup, so it is activated first.
// It starts at the origin at half size, grows to full size in 0.5 seconds and reaches `onTable`
// after 0.55.
void EatDrink::HandBack() {
    node().setActive(true);
    SetItemDrag_Disable();
    node().position = Vec2(0);
    node().scale = Vec2(0.5f);
    tween::scale(node(), 1, 0.5f).ease(Ease::Linear);
    tween::move(node(), onTable, 0.55f).ease(Ease::Linear);
}

void EatWobblingDrink::SetInit(Action<Report> callback) {
    InitCallBack(std::move(callback));
    StartAnimatiom();
}

void EatWobblingDrink::StartAnimatiom() {
    eat::startWobble(node());
}

void EatWobblingDrink::StopAnimation() {
    eat::stopWobble(node());
}

void EatWobblingDrink::Pressed() {
    StopAnimation();
    EatDrink::Pressed();
}

void EatWobblingDrink::ShowFull(std::string_view clip) {
    Place();
    SetItemDrag_Enable();
    // With no mix time the new clip starts at once, without blending from the previous pose.
    animation->play(clip, true).mixDuration = 0;
}

void EatWobblingDrink::ShowEmpty(std::string_view clip) {
    HandBack();
    animation->play(clip, true).mixDuration = 0;
}

void EatBinhSuaItem::Released(bool isBite) {
    // A finger that is still down after the bottle has let go by itself keeps hold of it.
    isCheckMouseDown = true;
    // Put down beside the mouth, it says nothing; only a refusal is told.
    if (isBite || EatScene::Ins->isKhongAn) EatWobblingDrink::Released(isBite);
}

void EatFruitJuiceItem::SetInit(Action<Report> callback) {
    EatWobblingDrink::SetInit(std::move(callback));
    const std::string juice = chosenJuice();
    // The skeleton may lack a skin for the juice; the first skin then serves, so there must be at
    // least one.
    animation->setSkin(animation->hasSkin(juice) ? juice : animation->skinNames().at(0));
}

void EatFruitJuiceItem::SetFruitJuice_Disable() {
    SetItemDrag_Disable();
    // With the flag cleared, a finger lifted later stops at the guard in `EatPiece::onPointerUp`,
    // and neither a bite nor a miss is reported.
    isCheckMouseDown = false;
}

void EatMilk3yItem_ItemCoc::onCreate() {
    EatDrink::onCreate();
    cocAnimation->completed.add(this, [this](TrackEntry& entry) {
        // Only one of the two layers is listened to, so a fill is reported once. The name check
        // keeps the end of another clip from unlocking the cup.
        if (entry.name != fillClip) return;
        Play("idle_day", false);
        SetItemDrag_Enable();
        report(Report::EVENT_1);
    });
}

void EatMilk3yItem_ItemCoc::SetInitCocSua() {
    Place();
    // Locked until the fill clip has ended.
    SetItemDrag_Disable();
    Play("idle", true);
}

Routine EatMilk3yItem_ItemCoc::Fill() {
    co_await seconds(0.3f);
    Play(fillClip, false, 1.5f);
}

void EatMilk3yItem_ItemCoc::SetItemCoc_Finished() {
    HandBack();
    Play("idle_voi", true);
}

void EatMilk3yItem_ItemCoc::Released(bool isBite) {
    EatDrink::Released(isBite);
    if (isBite) SetItemDrag_Disable();
}

void EatMilk3yItem_ItemCoc::Play(std::string_view clip, bool loop, float timeScale) {
    for (const auto& layer : {cocAnimation, coc2Animation}) {
        // Set on each call, so that the fill's speed of 1.5 does not carry over into the idle
        // clips.
        layer->timeScale = timeScale;
        layer->play(clip, loop).mixDuration = 0;
    }
}

void EatMilk3yItem_ItemHopSua::onCreate() {
    ZLItemTouch::onCreate();
    hopSuaAnimation->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != pourClip) return;
        hopSuaAnimation->sortingOrder = standingOrder;
        HopSua_CallBack(EatMilk3yItem_ItemHopSua_EventType::DOSUA_FINISHED);
        hopSuaAnimation->play("ABC/idle2");
    });
}

void EatMilk3yItem_ItemHopSua::SetInitHopSua() {
    node().setActive(true);
    SetItemTouch_Enable();
    // Set again here, in case an earlier pour was cut off before its end could restore the order.
    hopSuaAnimation->sortingOrder = standingOrder;
    hopSuaAnimation->play("ABC/click2", true).mixDuration = 0;
}

void EatMilk3yItem_ItemHopSua::onPointerDown() {
    SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_click);
    eat::play(AudioType::Eat_do_nuoc);
    // Locks the carton, so that it pours once for each `SetInitHopSua`.
    SetItemTouch_Disable();
    HopSua_CallBack(EatMilk3yItem_ItemHopSua_EventType::DOSUA);
    hopSuaAnimation->play(pourClip);
    hopSuaAnimation->sortingOrder = pouringOrder;
}

void EatMilk3yItem::onStart() {
    itemHopSua->InitHopSuaCallBack({this, &EatMilk3yItem::ItemHopSua_CallBack});
    itemCoc->InitCallBack({this, &EatMilk3yItem::ItemCoc_CallBack});
}

void EatMilk3yItem::InitMilk3Y() {
    node().setActive(true);
    itemHopSua->SetInitHopSua();
    itemCoc->SetInitCocSua();
}

void EatMilk3yItem::SetStart_Eating_Milk() {
    itemCoc->node().setActive(false);
}

void EatMilk3yItem::ItemHopSua_CallBack(EatMilk3yItem_ItemHopSua_EventType event) {
    // The end of the pour is ignored here: the cup's own clip decides when it can be picked up.
    if (event != EatMilk3yItem_ItemHopSua_EventType::DOSUA) return;
    itemCoc->SetAnimation_RotSua();
    eat::hideHint();
}

void EatMilk3yItem::ItemCoc_CallBack(EatPiece::Report report) {
    // A cup put down without a bite is not passed on to the owner.
    if (report != EatPiece::Report::MOUSE_UP_NONE) EatMilk3yItem_CallBack(report);
}

} // namespace nursery
