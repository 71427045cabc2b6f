/*
 * Gives the meal scenes a few helpers: putting the hint hand away, naming the chosen fruit, and
 * starting or stopping a prop's wobble.
 */
#include "feeding/eat/eat_cues.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundations/config/config.h"
#include "foundations/data/data_item_group.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/utils/utils.h"

namespace nursery::eat {

void hideHint() {
    GameSceneManager::instance().TutHide_HandGuide();
}

std::string chosenFruit() {
    if (Config::GetCurrItemType(Config::ITEM_TYPE::Fruit) == "1") return "bo";
    return DataItemGroup::of(Config::ITEM_TYPE::Fruit).chosenId();
}

void startWobble(Node& prop) {
    Vec2 stretch;
    for (float* side : {&stretch.x, &stretch.y}) {
        *side = dice::real(0.1f, 0.2f);
        *side *= float(zandle::RandomExtension::RandomSign());
    }
    // The stretch is added to the scale, so a draw of 0.15 with a minus sign swings that side
    // between 1 and 0.85.
    tween::scale(prop, stretch, 1).relative().ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
}

// Killing the tween leaves the prop part-way through a stretch, so its scale is set back to 1.
void stopWobble(Node& prop) {
    tween::kill(prop);
    prop.scale = Vec2(1);
}

} // namespace nursery::eat
