#include "scenes/hub/popups.h"

namespace nursery {

PopupParts addHeadedPopup(Node& canvas, std::string name, Vec2 size, std::string term) {
    const PopupParts popup = addPopup(canvas, std::move(name), size);
    Node& ribbon = addImage(popup.panel, "ribbon", "Dialogs/ribbon", {anchor::top, 0, -4}).node();
    outlined(addTermLabel(ribbon, "heading", std::move(term), {0, 1}, {440, 66}, 40));
    return popup;
}

Vec2 gridPlace(int index, int columns, int rows, Vec2 pitch) {
    const Vec2 cell(index % columns, index / columns), middle = Vec2(columns - 1, rows - 1) / 2.0f;
    return (cell - middle) * pitch * Vec2(1, -1);
}

} // namespace nursery
