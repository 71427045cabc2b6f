/*
 * Places the hint hand over the scene, as a drag that ends at the mouth or as a touch on one spot.
 * The dish hints read isKhongAn, so the baby's decision has to be made before they are called.
 */
#include "feeding/eat/eat_scene.h"
#include "feeding/eat/food_menu.h"
#include "foundations/data/data_item_group.h"
#include "foundations/loading/game_scene_manager.h"
#include "hub/picker/ui_item_group.h"

namespace nursery {

// The wiping hint calls this directly, so a refusal does not suppress it.
void EatScene::ShowTutorial_Drag(Step step, const Ref<Node>& from) {
    if (from)
        GameSceneManager::instance().TutShow_Drag_HandGuide(step, *tutTranformParent, from->worldPosition(),
                                                            endWashMouthTranform->worldPosition());
}

void EatScene::ShowTutorial_Dish(Step step, const Ref<Node>& from) {
    if (!isKhongAn) ShowTutorial_Drag(step, from);
}

void EatScene::ShowTutorial_Milk3Y_Click_HopSua() {
    if (!isKhongAn)
        GameSceneManager::instance().TutShow_Touch_HandGuide(Step::EAT_MILK3K_OPEN, *tutTranformParent,
                                                             startMilk3Y_ClickTranform->worldPosition());
}

void EatScene::ShowTutorial_Click_Yowl_1() {
    ShowTutorial_Click_Yowl(Step::EAT_YOWL_1, &menuGroup->listMenuGroupItemTypes.front()->node());
}

// The picker's cell is looked up by the first bib's id, so the list must not be empty; a cell that
// is not found gives no hint.
void EatScene::ShowTutorial_Click_Yowl_2() {
    ShowTutorial_Click_Yowl(Step::EAT_YOWL_2, UiItemGroup->contentYowl->find(dataItemYowls->items.at(0).id));
}

void EatScene::ShowTutorial_Click_Yowl(Step step, const Node* target) {
    // A quick child has finished the lesson by now.
    if (target && IsFirstVisit())
        GameSceneManager::instance().TutShow_Touch_HandGuide(step, *tutTranformParent, target->worldPosition(), false);
}

} // namespace nursery
