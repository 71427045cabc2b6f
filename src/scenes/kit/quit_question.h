#pragma once

#include "hub/dialogs/ui_quit.h"

namespace nursery {

/// The quit question, with its buttons "yes" and "no" wired up. Add it last, so that it lies on top.
UIQuit& addQuitQuestion(Node& canvas);

} // namespace nursery
