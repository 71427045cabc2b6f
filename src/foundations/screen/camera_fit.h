#pragma once

#include "engine/graphics/camera.h"

namespace nursery {

namespace Nuvo {

/// On the camera: makes the design width fill the screen, and records how far that has moved the edges.
class CameraFit : public Component {
public:
    /// (bottom, top) and (left, right) in the world: as the scene was laid out, and as it is shown.
    static Vec2 oldVer, oldHor, newVer, newHor;

    /// The design size in pixels.
    int with = int(Camera::designArea.x), height = int(Camera::designArea.y);
    /// On a wider screen, shows more at the sides instead of cutting off the top and bottom.
    bool keepsHeight = false;
    Ref<Camera> mainCamera;

    void Load();
    /// Logs the edges.
    void Test() const;

    void onCreate() override;
};

} // namespace Nuvo

/// Makes the main camera show the same width on every screen.
class CameraFitWidth : public Component {
public:
    float initialSize = 3.75f;
    float targetAspect = 1.7786666f;

    void onCreate() override;
};

/// On the camera: makes one design pixel one pixel of the screen.
class UPixelPerfectCamera : public Component {
public:
    float pixelsToUnits = 100;

    void onCreate() override;
};

/// Gives the main camera one of three sizes: for tablets, for phones and for long phones.
class SetAutoRaito : public Component {
public:
    /// The screen's height over its width.
    float raito = 0;

    void onStart() override;
};

} // namespace nursery
