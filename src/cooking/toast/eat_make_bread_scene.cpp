/*
 * Leads the toast through a fixed chain of touches. Each touch callback takes its prop away and
 * plays an animation; when that completes, `BreadAnimation_Complete` finds the next step by its
 * name, starts a waiting loop and offers the next prop. `breadState` matters only for the toaster,
 * which is touched twice. The animation names are the links of the chain, so a renamed one must
 * change in both places.
 */
#include "cooking/toast/eat_make_bread_scene.h"

#include "foundations/config/config.h"

namespace nursery {

using enum AudioType;
using Config::MOUSE_ITEM_TYPE;

EatMakeBreadScene::EatMakeBreadScene()
    : CookingScene(Config::GAME_SCENE::Eat_MakeBread, Config::eat_makebread_finished) {}

void EatMakeBreadScene::onStart() {
    CookingScene::onStart();
    breadAnimation->completed.add(this, &EatMakeBreadScene::BreadAnimation_Complete);
    touchBanhItem->InitCallBack({this, &EatMakeBreadScene::TouchBanhItem_CallBack});
    touchMayNuongItem->InitCallBack({this, &EatMakeBreadScene::TouchMayNuongItem_CallBack});
    touchCheeseItem->InitCallBack({this, &EatMakeBreadScene::TouchCheeseItem_CallBack});
    touchEggItem->InitCallBack({this, &EatMakeBreadScene::TouchEggItem_CallBack});
    // Comes last, once the callbacks are in place, so the scene starts with its effects stopped.
    StopEfxOnStart();
}

void EatMakeBreadScene::ResetViews() {
    CookingScene::ResetViews();
    hide({touchBanhItem, touchMayNuongItem, touchCheeseItem, touchEggItem});
    breadAnimation->play("click/idle_banh1", true);
}

void EatMakeBreadScene::ShowViews() {
    CookingScene::ShowViews();
    breadAnimation->play("click/banh", true);
    offer(*touchBanhItem);
    ShowTutorial_Touch_Bread();
}

void EatMakeBreadScene::TouchBanhItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchBanhItem, Eat_bread_duabanhmivaolo);
    breadAnimation->play("1. dua banh mi vao lo");
}

// The same prop switches the toaster on and off. The state is not changed here but when an
// animation completes, so the first touch finds `BREAD_PUTIN` and the second `BREAD_PUTOUT`.
void EatMakeBreadScene::TouchMayNuongItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchMayNuongItem);
    if (breadState == MAKBREAD_STATE::BREAD_PUTIN) {
        playSound(Eat_bread_bat);
        breadAnimation->play("2.bat");
        // Both routines count from this touch, not from each other: the cloud comes after 1.2
        // seconds and the fog after 2.5.
        start(ShowEfx_Cloud());
        start(ShowEfx_Fog());
    } else if (breadState == MAKBREAD_STATE::BREAD_PUTOUT) {
        playSound(Eat_bread_tat);
        breadAnimation->play("3.tat");
        start(ShowEfx_FogEnd());
    }
}

void EatMakeBreadScene::TouchCheeseItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchCheeseItem, Eat_bread_phomai);
    breadAnimation->play("6.cheese");
    start(ShowEfx_StarDoneChese());
}

void EatMakeBreadScene::TouchEggItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchEggItem, Eat_bread_trung);
    breadAnimation->play("6.egg");
    start(ShowEfx_StarDoneEgg());
}

// The waiting loops, such as "click/lo1", have no branch here, so their completion never advances
// the scene.
void EatMakeBreadScene::BreadAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "1. dua banh mi vao lo") {
        breadState = MAKBREAD_STATE::BREAD_PUTIN;
        breadAnimation->play("click/lo1", true);
        offer(*touchMayNuongItem);
        ShowTutorial_Touch_MayNuong_ON();
    } else if (entry.name == "2.bat") {
        // Set while the bread is still in the toaster; it makes the next touch switch off.
        breadState = MAKBREAD_STATE::BREAD_PUTOUT;
        breadAnimation->play("click/lo2", true);
        offer(*touchMayNuongItem);
        ShowTutorial_Touch_MayNuong_OFF();
    } else if (entry.name == "3.tat") {
        // Goes straight on to the plate without a touch, so the toaster's prop is hidden for good
        // here.
        breadAnimation->play("4. dua banh mi vao dia");
        hide({touchMayNuongItem});
    } else if (entry.name == "4. dua banh mi vao dia") {
        breadAnimation->play("click/cheese", true);
        offer(*touchCheeseItem);
        ShowTutorial_Touch_Cheese();
    } else if (entry.name == "6.cheese") {
        breadAnimation->play("click/egg", true);
        offer(*touchEggItem);
        ShowTutorial_Touch_Egg();
    } else if (entry.name == "6.egg") {
        SetFinished();
    }
}

void EatMakeBreadScene::SetFinished() {
    // The base class finishes first; the stars follow half a second later.
    CookingScene::SetFinished();
    start(ShowEfx_StarFinish());
}

} // namespace nursery
