#pragma once

// The builders of the shared UI, for scenes that want them all.

#include "scenes/kit/ui_basics.h"
#include "scenes/kit/ui_buttons.h"
#include "scenes/kit/ui_motions.h"
#include "scenes/kit/ui_widgets.h"
