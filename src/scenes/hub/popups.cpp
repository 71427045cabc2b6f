/*
 * Works out centred grid places with y upwards: index 4 of 3 by 2 gives (0, -pitch.y / 2).
 */
#include "scenes/hub/popups.h"

namespace nursery {

Vec2 gridPlace(int index, int columns, int rows, Vec2 pitch) {
    const Vec2 cell(index % columns, index / columns), middle = Vec2(columns - 1, rows - 1) / 2.0f;
    return (cell - middle) * pitch * Vec2(1, -1);
}

} // namespace nursery
