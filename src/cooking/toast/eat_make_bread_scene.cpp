#include "cooking/toast/eat_make_bread_scene.h"

#include "foundations/config/config.h"

namespace nursery {

using enum AudioType;
using enum Config::TUT_HANDGUIDE;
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
}

void EatMakeBreadScene::ResetViews() {
    CookingScene::ResetViews();
    hide({touchBanhItem, touchMayNuongItem, touchCheeseItem, touchEggItem});
    breadAnimation->play("click/idle_banh1", true);
}

void EatMakeBreadScene::ShowViews() {
    CookingScene::ShowViews();
    breadAnimation->play("click/banh", true);
    offer(*touchBanhItem, EAT_MAKEBREAD_TOUCH_BREAD, *touchBread_Tranform);
}

void EatMakeBreadScene::TouchBanhItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchBanhItem, Eat_bread_duabanhmivaolo);
    breadAnimation->play("1. dua banh mi vao lo");
}

void EatMakeBreadScene::TouchMayNuongItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchMayNuongItem);
    if (breadState == MAKBREAD_STATE::BREAD_PUTIN) {
        playSound(Eat_bread_bat);
        breadAnimation->play("2.bat");
        playAfter(*Efx_MachineCloud, {1.2f});
        playAfter(*Efx_MachineCloud2, {1.2f});
        playAfter(*Efx_MachineFog, {2.5f});
    } else if (breadState == MAKBREAD_STATE::BREAD_PUTOUT) {
        playSound(Eat_bread_tat);
        breadAnimation->play("3.tat");
        playAfter(*Efx_MachineFog, {0.5f});
    }
}

void EatMakeBreadScene::TouchCheeseItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchCheeseItem, Eat_bread_phomai);
    breadAnimation->play("6.cheese");
    playAfter(*Efx_StarDone, {2.6f});
}

void EatMakeBreadScene::TouchEggItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchEggItem, Eat_bread_trung);
    breadAnimation->play("6.egg");
    playAfter(*Efx_StarDone, {1.3f});
}

void EatMakeBreadScene::BreadAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "1. dua banh mi vao lo") {
        breadState = MAKBREAD_STATE::BREAD_PUTIN;
        breadAnimation->play("click/lo1", true);
        offer(*touchMayNuongItem, EAT_MAKEBREAD_TOUCH_MAYNUONG_ON, *touchMayNuong_Tranform);
    } else if (entry.name == "2.bat") {
        breadState = MAKBREAD_STATE::BREAD_PUTOUT;
        breadAnimation->play("click/lo2", true);
        offer(*touchMayNuongItem, EAT_MAKEBREAD_TOUCH_MAYNUONG_OFF, *touchMayNuong_Tranform);
    } else if (entry.name == "3.tat") {
        breadAnimation->play("4. dua banh mi vao dia");
    } else if (entry.name == "4. dua banh mi vao dia") {
        breadAnimation->play("click/cheese", true);
        offer(*touchCheeseItem, EAT_MAKEBREAD_TOUCH_CHEESE, *touchCheese_Tranform);
    } else if (entry.name == "6.cheese") {
        breadAnimation->play("click/egg", true);
        offer(*touchEggItem, EAT_MAKEBREAD_TOUCH_EGG, *touchEgg_Tranform);
    } else if (entry.name == "6.egg") {
        SetFinished();
    }
}

void EatMakeBreadScene::SetFinished() {
    CookingScene::SetFinished();
    playAfter(*Efx_StarFinish, {0.5f});
}

} // namespace nursery
