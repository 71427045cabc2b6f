/*
 * Builds the hamburger as a chain of taps on one skeleton. A tap callback takes its prop and plays
 * a numbered clip, and HambergerAnimation_Complete reads the name of the clip that ended to loop
 * the next waiting pose, offer the next prop and show its hint. ResetViews switches all the props
 * off, so a prop can be tapped once the step before it has ended. The clip names are the links of
 * the chain: a name that differs between a callback and the handler would stop the recipe there.
 */
#include "cooking/hamburger/eat_make_hamberger_scene.h"

#include "foundations/config/config.h"

namespace nursery {

using enum AudioType;
using Config::MOUSE_ITEM_TYPE;

EatMakeHambergerScene::EatMakeHambergerScene()
    : CookingScene(Config::GAME_SCENE::Eat_MakeHamberger, Config::eat_makehamberger_finished) {}

void EatMakeHambergerScene::onStart() {
    CookingScene::onStart();
    hambergerAnimation->completed.add(this, &EatMakeHambergerScene::HambergerAnimation_Complete);
    touchBanhItem->InitCallBack({this, &EatMakeHambergerScene::TouchBanhItem_CallBack});
    touchRauItem->InitCallBack({this, &EatMakeHambergerScene::TouchRauItem_CallBack});
    touchCheeseItem->InitCallBack({this, &EatMakeHambergerScene::TouchCheeseItem_CallBack});
    touchCachuaItem->InitCallBack({this, &EatMakeHambergerScene::TouchCachuaItem_CallBack});
    touchMeatItem->InitCallBack({this, &EatMakeHambergerScene::TouchMeatItem_CallBack});
    StopEfxOnStart();
}

void EatMakeHambergerScene::ResetViews() {
    CookingScene::ResetViews();
    hide({touchBanhItem, touchRauItem, touchCheeseItem, touchCachuaItem, touchMeatItem});
    hambergerAnimation->play("click/1", true);
}

void EatMakeHambergerScene::ShowViews() {
    CookingScene::ShowViews();
    hambergerAnimation->play("click/2", true);
    offer(*touchBanhItem);
    ShowTutorial_Touch_Banh_Open();
}

void EatMakeHambergerScene::TouchBanhItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchBanhItem, Eat_hamberger_open);
    hambergerAnimation->play("1.mo");
}

void EatMakeHambergerScene::TouchRauItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchRauItem, Eat_hamberger_rau);
    hambergerAnimation->play("2.rau");
    // The star runs on its own timer, 1.6 seconds from the tap, and does not wait for the clip to
    // end. The next prop does wait for it.
    start(ShowEfx_StarDoneRau());
}

void EatMakeHambergerScene::TouchCheeseItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchCheeseItem, Eat_hamberger_phomai);
    hambergerAnimation->play("3.cheese");
    start(ShowEfx_StarDoneCheese());
}

void EatMakeHambergerScene::TouchCachuaItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchCachuaItem, Eat_hamberger_cachua);
    hambergerAnimation->play("4.cachua");
    start(ShowEfx_StarDoneCaChua());
}

void EatMakeHambergerScene::TouchMeatItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchMeatItem, Eat_hamberger_thit);
    // Starts no star, unlike the three fillings before it; the closing of the bun follows
    // directly.
    hambergerAnimation->play("5.thit");
}

void EatMakeHambergerScene::HambergerAnimation_Complete(TrackEntry& entry) {
    // The looping "click" clips match no branch, so a completion reported by one of them changes
    // nothing.
    if (entry.name == "1.mo") {
        hambergerAnimation->play("click/3", true);
        offer(*touchRauItem);
        ShowTutorial_Touch_Rau();
    } else if (entry.name == "2.rau") {
        hambergerAnimation->play("click/4", true);
        offer(*touchCheeseItem);
        ShowTutorial_Touch_Cheese();
    } else if (entry.name == "3.cheese") {
        hambergerAnimation->play("click/5", true);
        offer(*touchCachuaItem);
        ShowTutorial_Touch_Cachua();
    } else if (entry.name == "4.cachua") {
        hambergerAnimation->play("click/6", true);
        offer(*touchMeatItem);
        ShowTutorial_Touch_Meat();
    } else if (entry.name == "5.thit") {
        // The bun closes without a tap: the end of the meat clip starts this one, and its own end
        // finishes the recipe.
        hambergerAnimation->play("dong");
        playSound(Eat_hamberger_close);
    } else if (entry.name == "dong") {
        SetFinished();
    }
}

void EatMakeHambergerScene::SetFinished() {
    CookingScene::SetFinished();
    // The base class finishes first, and the star follows half a second later.
    start(ShowEfx_StarFinish());
}

} // namespace nursery
