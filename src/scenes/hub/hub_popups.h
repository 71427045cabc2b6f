#pragma once

#include "hub/menu/menu_popup.h"

namespace nursery {

/// The activity menu, and over it the baby choice and the mini-game chooser. Their buttons are named after the
/// scenes and the babies that they stand for.
MenuPopup& addActivityMenu(Node& canvas, const ConfigBabyOrder& requests);

} // namespace nursery
