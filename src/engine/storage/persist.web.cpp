#include "engine/storage/persist.h"

#include <emscripten.h>

namespace nursery::persist {

// The page's data folder is written to IndexedDB in one transaction, after the frame in which the files changed.
void changed() {
    EM_ASM({
        if (Module.dataFolder && !Module.dataFolder.due) {
            Module.dataFolder.due = true;
            setTimeout(
                function() {
                    Module.dataFolder.due = false;
                    Module.dataFolder.save();
                },
                0);
        }
    });
}

} // namespace nursery::persist
