#pragma once

#include <optional>
#include <string_view>

namespace nursery {

/// How a change speeds up and slows down.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far the change has come when a share `t` of its time has passed.
float eased(Ease ease, float t);

/// The ease of a name as data files write it, such as "linear" or "outBack".
std::optional<Ease> findEase(std::string_view name);

} // namespace nursery
