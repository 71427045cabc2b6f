#pragma once

#include <functional>
#include <optional>

#include "foundations/hint/hint_hand.h"

namespace nursery {

/// Shows a child who has not touched the screen for a while a move that would help.
class IdleHint : public Component {
public:
    struct Move {
        Vec2 from, to;
    };

    /// Whether the game waits for a move.
    std::function<bool()> isWanted;
    Ref<HintHand> hand;
    /// Gives nothing while there is no such move.
    std::function<std::optional<Move>()> suggest;

    void onUpdate() override;

private:
    float secondsToHint_ = 2.5f;
};

} // namespace nursery
