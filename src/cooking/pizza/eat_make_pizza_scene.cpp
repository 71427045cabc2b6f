/*
 * Runs the pizza recipe as a chain in which a touch plays a clip and the end of that clip offers
 * the next target. The order is chili, cheese, sausage, pepper, microwave on, microwave off and
 * cutter. It is held by the clip names in PizzaAnimation_Complete, while the state variable tells
 * the two microwave touches apart. Effects start from the touch with their own delays, independent
 * of the clip's completion. The cutter's clip, not the pizza's, ends the recipe.
 */
#include "cooking/pizza/eat_make_pizza_scene.h"

#include "foundations/config/config.h"

namespace nursery {

using enum AudioType;
using Config::MOUSE_ITEM_TYPE;

EatMakePizzaScene::EatMakePizzaScene()
    : CookingScene(Config::GAME_SCENE::Eat_MakePizza, Config::eat_makepizza_finished) {}

void EatMakePizzaScene::onStart() {
    CookingScene::onStart();
    pizzaAnimation->completed.add(this, &EatMakePizzaScene::PizzaAnimation_Complete);
    daoAnimation->completed.add(this, &EatMakePizzaScene::DaoAnimation_Complete);
    // The six targets report to a handler each, so a handler knows its item without looking at the
    // argument.
    touchChiliItem->InitCallBack({this, &EatMakePizzaScene::TouchChiliItem_CallBack});
    touchCheeseItem->InitCallBack({this, &EatMakePizzaScene::TouchCheeseItem_CallBack});
    touchSausageItem->InitCallBack({this, &EatMakePizzaScene::TouchSausageItem_CallBack});
    touchOtItem->InitCallBack({this, &EatMakePizzaScene::TouchOtItem_CallBack});
    touchMicrowaveItem->InitCallBack({this, &EatMakePizzaScene::TouchMicrowaveItem_CallBack});
    touchDaoItem->InitCallBack({this, &EatMakePizzaScene::TouchDaoItem_CallBack});
    StopEfxOnStart();
}

void EatMakePizzaScene::ResetViews() {
    CookingScene::ResetViews();
    // Targets are hidden so that they can be offered again one at a time.
    hide({touchChiliItem, touchCheeseItem, touchSausageItem, touchOtItem, touchMicrowaveItem, touchDaoItem});
    pizzaAnimation->play("click/1", true);
    daoAnimation->play("ilde", true);
    // Back to START, so that the first microwave touch of a new round switches it on.
    makePizzaState = MAKEPIZZA_STATE::START;
}

void EatMakePizzaScene::ShowViews() {
    CookingScene::ShowViews();
    pizzaAnimation->play("click/2", true);
    // The first target is offered here, the later ones when a clip ends.
    offer(*touchChiliItem);
    ShowTutorial_Touch_Chili();
}

void EatMakePizzaScene::TouchChiliItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchChiliItem, Eat_pizza_tuongot);
    // The clip isn't looped, because its end is what brings up the cheese. A changed clip name
    // must be changed in PizzaAnimation_Complete as well.
    pizzaAnimation->play("1.chili");
    start(ShowEfx_StarDone());
}

void EatMakePizzaScene::TouchCheeseItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchCheeseItem, Eat_pizza_phomai);
    pizzaAnimation->play("2.cheese");
    start(ShowEfx_StarDone());
}

void EatMakePizzaScene::TouchSausageItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchSausageItem, Eat_pizza_otdo);
    pizzaAnimation->play("3.sausage");
    start(ShowEfx_StarDoneItem());
}

void EatMakePizzaScene::TouchOtItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchOtItem, Eat_pizza_otxanh);
    pizzaAnimation->play("4.ot");
    start(ShowEfx_StarDoneOt());
}

void EatMakePizzaScene::TouchMicrowaveItem_CallBack(MOUSE_ITEM_TYPE) {
    // One target serves both touches. The first finds START and switches on, and the second finds
    // MICOREWAVE_ON and switches off.
    if (makePizzaState != MAKEPIZZA_STATE::MICOREWAVE_ON) {
        take(*touchMicrowaveItem, Eat_pizza_bat);
        // Set at once, so that the touch offered after 6.bat takes the other branch.
        makePizzaState = MAKEPIZZA_STATE::MICOREWAVE_ON;
        pizzaAnimation->play("6.bat");
        start(ShowEfx_FogMachine());
    } else {
        take(*touchMicrowaveItem, Eat_pizza_tat);
        makePizzaState = MAKEPIZZA_STATE::MICOREWAVE_OFF;
        pizzaAnimation->play("8.bora");
        start(ShowEfx_FogPizza());
    }
}

void EatMakePizzaScene::TouchDaoItem_CallBack(MOUSE_ITEM_TYPE) {
    take(*touchDaoItem, Eat_dao_cat_pizza);
    // Both clips start together, but 9.cat has no branch in PizzaAnimation_Complete. The end of
    // the cutter's clip finishes the recipe.
    pizzaAnimation->play("9.cat");
    daoAnimation->play("cut");
}

// Looping click clips match no branch here, so they can repeat while waiting for a touch.
void EatMakePizzaScene::PizzaAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "1.chili") {
        pizzaAnimation->play("click/3", true);
        offer(*touchCheeseItem);
        ShowTutorial_Touch_Cheese();
    } else if (entry.name == "2.cheese") {
        pizzaAnimation->play("click/4", true);
        offer(*touchSausageItem);
        ShowTutorial_Touch_Sausage();
    } else if (entry.name == "3.sausage") {
        pizzaAnimation->play("click/5", true);
        offer(*touchOtItem);
        ShowTutorial_Touch_Ot();
    } else if (entry.name == "4.ot") {
        // The baking clip follows the pepper without a touch, and its end offers the microwave.
        pizzaAnimation->play("5.nuong");
        playSound(Eat_pizza_molovisong);
    } else if (entry.name == "5.nuong") {
        pizzaAnimation->play("click/6", true);
        offer(*touchMicrowaveItem);
        ShowTutorial_Touch_MicroWave_ON();
    } else if (entry.name == "6.bat") {
        pizzaAnimation->play("click/6.2", true);
        // The same target is offered a second time, now for switching off.
        offer(*touchMicrowaveItem);
        ShowTutorial_Touch_MicroWave_OFF();
    } else if (entry.name == "8.bora") {
        pizzaAnimation->play("click/7", true);
        daoAnimation->play("click", true);
        offer(*touchDaoItem);
        ShowTutorial_Touch_Dao();
    }
}

void EatMakePizzaScene::DaoAnimation_Complete(TrackEntry& entry) {
    // The cutter's idle and click loops are on this listener too, so the name must be checked.
    if (entry.name == "cut") SetFinished();
}

void EatMakePizzaScene::SetFinished() {
    // The shared ending runs first, then the closing stars follow after a short delay.
    CookingScene::SetFinished();
    start(ShowEfx_StarFinish());
}

} // namespace nursery
