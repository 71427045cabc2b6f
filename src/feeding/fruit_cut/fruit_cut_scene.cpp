/*
 * Runs the fruit plate from choice to finish. The item group's callback redraws the fruit on
 * CHOOSE and readies the knife on other states; tapping the knife plays the cut and starts a
 * routine that later swaps the whole fruit for numbered pieces and outlines. Placed pieces report
 * back through the static instance, and the third one ends the scene. The fruit's id is not kept
 * here but read from eat::chosenFruit where it is needed.
 */
#include "feeding/fruit_cut/fruit_cut_scene.h"

#include "feeding/eat/eat_cues.h"
#include "foundations/config/config.h"
#include "foundations/utils/utils.h"
#include "hub/picker/ui_item_group.h"

namespace nursery {

EatFruitCutScene::EatFruitCutScene() : KitchenScene(Config::GAME_SCENE::Eat_FruitCut, Config::eat_fruitcut_finished) {}

void EatFruitCutScene::onCreate() {
    if (!instance) instance = this;
}

void EatFruitCutScene::onStart() {
    KitchenScene::onStart();
    touchDaoItem->InitCallBack({this, &EatFruitCutScene::TouchDaoItem_CallBack});
    UiItemGroup->InitCallBack({this, &EatFruitCutScene::ItemGroup_CallBack});
}

void EatFruitCutScene::Init() {
    KitchenScene::Init();
    countFruitFinished = 0;
    ShowFruit();
}

void EatFruitCutScene::ResetViews() {
    KitchenScene::ResetViews();
    touchDaoItem->node().setActive(false);
}

void EatFruitCutScene::ShowViews() {
    KitchenScene::ShowViews();
    daoAnimation->play("2/ilde2", true);
    touchDaoItem->node().setActive(false);
    start(ShowFruitGroup());
}

Routine EatFruitCutScene::ShowFruitGroup() {
    co_await seconds(1);
    UiItemGroup->ShowItemGroup();
}

void EatFruitCutScene::ShowFruit() {
    playSound(AudioType::Eat_fruitjuice_hienthihoaqua);
    fruit->sprite = Sprite::load("Eat/fruit/" + eat::chosenFruit());
    efxChangeFruit->restart();
}

void EatFruitCutScene::ItemGroup_CallBack(UIItemBase* /*cell*/, Config::Item_State state) {
    if (state == Config::Item_State::CHOOSE) return ShowFruit();
    daoAnimation->play("2/click2", true);
    touchDaoItem->node().setActive(true);
    ShowTutorial_Touch_Dao();
}

void EatFruitCutScene::TouchDaoItem_CallBack(Config::MOUSE_ITEM_TYPE /*type*/) {
    playClick();
    playSound(AudioType::Eat_dao_cat_hoaqua);
    // Taking the tap target away at once keeps a second tap from starting a second cut.
    touchDaoItem->node().setActive(false);
    daoAnimation->play("2/cut2");
    hideHint();
    start(ShowFruitCut_IEnumerator());
}

void EatFruitCutScene::DaoAnimation_Complete(TrackEntry& entry) {
    if (entry.name == "2/cut2") daoAnimation->play("2/ilde2", true);
}

Routine EatFruitCutScene::ShowFruitCut_IEnumerator() {
    co_await seconds(4);
    playSound(AudioType::Eat_fruitjuice_hienthihoaqua);
    efxFruitCut->node().setActive(true);
    efxFruitCut->play();
    fruit->node().setActive(false);

    const std::string id = eat::chosenFruit();
    // A copy is shuffled, so the member list keeps its order. Piece and outline get the same
    // number at each step, which puts the match for piece 1 at a random place on the plate. There
    // must be at least as many outlines as pieces.
    auto outlines = listFruitShadows;
    Nuvo::UtilsExtension::Shuffle(outlines);
    for (int i = 0; i < int(listFruitCuts.size()); ++i) {
        listFruitCuts[i]->SetFruitCut(id, i + 1);
        outlines[i]->SetFruitCutShadow(id, i + 1);
    }
    // Both front entries carry number 1, so the hint leads a piece to the outline it fits.
    startFruitTranform = listFruitCuts.front()->node();
    endFruitTranform = outlines.front()->node();
    ShowTutorial_DragFruit();
}

void EatFruitCutScene::SetFruitFinished() {
    // Each piece reports once, as it ignores triggers after it is placed, and the equality test
    // lets only the third report finish the scene.
    if (++countFruitFinished == 3) SetFinished();
}

void EatFruitCutScene::ShowTutorial_Touch_Dao() {
    showTouchHint(Config::TUT_HANDGUIDE::EAT_FRUITCUT_TOUCH_DAO, *touchDao_Tranform);
}

void EatFruitCutScene::ShowTutorial_DragFruit() {
    showDragHint(Config::TUT_HANDGUIDE::EAT_FRUITCUT_DRAG, *startFruitTranform, *endFruitTranform);
}

} // namespace nursery
