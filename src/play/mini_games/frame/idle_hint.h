#pragma once

#include <functional>
#include <optional>

#include "foundations/hint/hint_hand.h"
#include "play/mini_games/frame/mini_game_base.h"

namespace nursery::MiniGame {

/// Shows a child who has not touched the screen for a while a move that would score.
class IdleHint : public Component {
public:
    struct Move {
        Vec2 from, to;
    };

    Ref<MiniGameBase> game;
    Ref<HintHand> hand;
    /// Gives nothing while there is no such move.
    std::function<std::optional<Move>()> suggest;

    void onUpdate() override;

private:
    float secondsToHint_ = 2.5f;
};

} // namespace nursery::MiniGame
