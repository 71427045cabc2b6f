#pragma once

#include "hub/dialogs/parental_gate.h"
#include "hub/title/ui_info_game.h"
#include "hub/title/ui_language.h"

namespace nursery {

/// Its buttons are all named "answer".
UIConfirm& addParentalGate(Node& canvas);
UIInfoGame& addInfoPopup(Node& canvas);
/// Its cells are named by their language codes.
UILanguage& addLanguagePopup(Node& canvas);

} // namespace nursery
