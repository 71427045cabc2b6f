#pragma once

#include <string>
#include <vector>

namespace nursery {

/// One puzzle piece of an attraction.
struct ConfigItemFragment {
    /// Of the spot that it belongs to.
    int idFragment = 0;
    /// Of its picture on the tray.
    float defaultScale = 1;
    /// A sprite's path, so that a visit loads only the sheets of its own attractions.
    std::string icon;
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
