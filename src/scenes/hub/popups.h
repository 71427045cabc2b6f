#pragma once

#include "scenes/kit/ui.h"

namespace nursery {

/// A popup with a ribbon across its top edge, which bears a term.
PopupParts addHeadedPopup(Node& canvas, std::string name, Vec2 size, std::string term);

/// Gives a popup the component that shows and closes it.
template <class Dialog>
Dialog& makeDialog(const PopupParts& popup) {
    Dialog& dialog = popup.root.add<Dialog>();
    dialog.view = popup.view;
    dialog.btnClose = popup.close;
    return dialog;
}

/// The middle of a cell of a centred grid that is filled row by row.
Vec2 gridPlace(int index, int columns, int rows, Vec2 pitch);

} // namespace nursery
