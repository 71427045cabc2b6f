/*
 * Takes the basket's wanted kind from the scene's stock, where each refresh uses one up, and
 * compares the ids of dropped items with it.
 */
#include "play/mini_games/conveyor/basket.h"

#include "engine/tween/tween.h"
#include "play/mini_games/conveyor/mini_game_scene3.h"

namespace nursery::MiniGame3 {

void Basket::RefreshQuest() {
    const auto& quest = MiniGameScene3::Ins->GetRandomQuest();
    idQuest = quest.id;
    render->sprite = icon = quest.icon;
    tween::punchScale(render->node(), Vec2(1.1f), 0.3f, 10, 1);
}

bool Basket::CheckQuest(int id) {
    if (id != idQuest) return false;
    effCorrect->play();
    return true;
}

} // namespace nursery::MiniGame3
