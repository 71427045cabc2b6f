#pragma once

#include "scenes/kit/ui.h"

namespace nursery {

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
