#pragma once

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace nursery {

/// Animation data of a view or button: a move, a turn, a scaling and a fade, each with its own timing.
struct UiAnimation {
    /// What the parts' values mean. "Start" is the value that the object had when it was created.
    enum class Kind {
        Show,  ///< From `from` to the start.
        Hide,  ///< From the start to `to`.
        Punch, ///< Swings by `by` around the start, and dies down.
        State, ///< To the start plus `by`, and stays.
    };

    /// Where a show comes from, or a hide goes to.
    enum class Direction {
        Left,
        Right,
        Top,
        Bottom,
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
        CustomPosition,
    };

    struct Timing {
        bool enabled = false;
        float startDelay = 0;
        float duration = 0.3f;
        Ease ease = Ease::OutQuad;
    };

    template <class Value>
    struct Change : Timing {
        Value from{0}, to{0}, by{0};
        /// A show ends at `to` and a hide begins at `from`; a move uses both in place of its direction.
        bool useCustomFromAndTo = false;
    };

    struct Move : Change<Vec2> {
        Direction direction = Direction::Left;
        Vec2 customPosition{0};
    };

    Kind kind = Kind::Show;
    Move move;
    Change<float> rotate;
    Change<Vec2> scale;
    Change<float> fade;

    /// Whether any part is.
    bool enabled() const;
    /// When the first enabled part begins, and when the last one ends.
    float startDelay() const;
    float totalDuration() const;
};

/// The side of the screen that a direction names: -1, 0 or 1 on each axis.
Vec2 sideOf(UiAnimation::Direction direction);

} // namespace nursery
