/*
 * A catch restarts the basket's effect, tells the listeners, sends a pooled effect flying to the
 * score for one second, and counts the point at once, before that effect arrives.
 */
#include "play/mini_games/candy/basket.h"

#include "engine/tween/tween.h"
#include "foundations/utils/object_pool.h"
#include "play/mini_games/candy/mini_game_scene2.h"

namespace nursery::MiniGame2 {

void Basket::EatCandy() {
    MiniGameScene2& game = *MiniGameScene2::Ins;
    eff->restart();
    onEat();
    const Vec2 score = game.UiControl->node().require<UIControl>().scorePos->worldPosition();
    tween::move(ObjectPool::Spawn(effectEat, node().worldPosition()), score, 1);
    game.AddScore();
}

} // namespace nursery::MiniGame2
