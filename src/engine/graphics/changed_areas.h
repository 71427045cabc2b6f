#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace nursery {

/// The few rectangles of the window's pixels, inside `whole`, that cover all that differs from the frame drawn
/// `before`: none when nothing does, and `whole` when most of it does.
std::vector<Rect> changedAreas(std::span<const DrawList::Mark> before, std::span<const DrawList::Mark> after,
                               const Rect& whole);

/// What of `area` lies outside all of `covers`, as rectangles that do not overlap.
std::vector<Rect> uncovered(const Rect& area, std::span<const Rect> covers);

} // namespace nursery
