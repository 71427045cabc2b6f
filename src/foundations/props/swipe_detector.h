#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

enum class SwipeType { None, Up, Down, Right, Left, Click };

/// Tells swipes from clicks, anywhere on the screen.
class SwipeDetector : public Component {
public:
    static inline Ref<SwipeDetector> Ins;

    /// The finger's latest place in the world, and the place that the stroke is measured from.
    Vec2 fingerDown{0}, fingerUp{0};
    bool detectSwipeOnlyAfterRelease = false;
    /// What a swipe must exceed, in world units. The screen is about 13 wide, so every scene sets its own.
    float SWIPE_THRESHOLD = 20;
    Action<> onSwipeRight, onSwipeUp, onSwipeLeft, onSwipeDown;
    /// The last result, which the owner sets back to `None`. While it is `Click`, a held finger is not judged.
    SwipeType type = SwipeType::None;

    void onCreate() override { Ins = this; }
    void onUpdate() override;

private:
    void judge();
};

} // namespace nursery
