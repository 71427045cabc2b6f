/*
 * Starts a fresh countdown on each enable, stopping the earlier one first so that a reused copy is
 * not taken away early by a leftover timer.
 */
#include "foundations/utils/auto_destroy.h"

#include "foundations/utils/object_pool.h"
#include "foundations/utils/utils.h"

namespace nursery::Nuvo {

void AutoDestroy::onEnable() {
    countdown_.stop();
    countdown_ = UtilsExtension::StartDelayMethod(*this, time, [this] {
        if (isDestroy)
            node().destroy();
        else
            ObjectPool::Recycle(node());
    });
}

} // namespace nursery::Nuvo
