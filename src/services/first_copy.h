#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// For a service of which the first copy wins: that one becomes `instance` and lasts for the whole run, and the
/// object of a later one is destroyed before it can start.
template <class Service>
void keepFirstCopy(Ref<Service>& instance, Service& copy) {
    if (!instance) instance = copy;
    if (instance.get() == &copy) {
        copy.node().keepAcrossScenes();
    } else {
        copy.setEnabled(false);
        copy.node().destroy();
    }
}

} // namespace nursery
