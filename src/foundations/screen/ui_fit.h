#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace nursery {

/// Has the canvas scaler on its node match the height on long screens, and the width on all others.
class ZLCanvasScaler : public Component {
public:
    Ref<CanvasScaler> canvasScaler;

    void onStart() override;
};

/// Lets a list grow with its children once there are many; with few, it covers its parent.
class UIContentSizeFix : public Component {
public:
    Ref<ContentSizeFitter> contentSizeFitter;
    int childCheck = 6;

    void onChildrenChanged() override;
};

} // namespace nursery
