#pragma once

#include "feeding/soap/group_item_soap.h"

namespace nursery {

/// How a soap zone is laid. Scale its node for larger or smaller foam.
struct SoapZoneLook {
    /// Of the area that notices the soap, in world units.
    float radius = 0.35f;
    /// The sorting order of the foam; the loose bubbles are one higher.
    int order = 6;
};

/// A soap zone named "soap zone" with a tuft of foam, about 75 design pixels across, waiting in it. What soaps it needs
/// a `RigidBody` and the tag "Soap", "BongTam" or "Hand".
Eat_HandWashing_GroupItemSoap& addSoapZone(Node& parent, Vec2 at, const SoapZoneLook& look = {});

} // namespace nursery
