#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace nursery {

/// One puzzle piece of an attraction.
struct ConfigItemFragment {
    /// Of the spot that it belongs to.
    int idFragment = 0;
    /// Of its picture on the tray.
    float defaultScale = 1;
    Sprite icon;
};

/// An attraction and its pieces, in building order.
struct ConfigOutSiteFragment {
    int idItemOutSite = 0;
    std::string nameItemOutSite;
    std::vector<ConfigItemFragment> listItemFragments;
};

/// All the attractions of the garden.
struct ConfigOutSiteFragments {
    std::vector<ConfigOutSiteFragment> listConfigOutSiteFragments;
};

/// The resource path of an attraction's template.
inline std::string attractionPath(int idItemOutSite) {
    return "OutSite/Prefabs/itemOutSite_" + std::to_string(idItemOutSite);
}

} // namespace nursery
