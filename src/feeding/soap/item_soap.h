#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery {

/// A bubble of foam, hidden until its zone is soaped. Its node has a sprite renderer.
class Eat_HandWashing_ItemSoap : public Component {
public:
    /// Swells, and then wobbles.
    void ShowItemSoap();
    void ShowItemSoap_Loop();
    /// Shrinks away for good.
    void HideItemSoap();
    /// Shrinks away, and can be shown again.
    void HideItemSoapDontDestroy();

    void onCreate() override;

private:
    void makeInvisible();
    Tween shrink();
};

} // namespace nursery
