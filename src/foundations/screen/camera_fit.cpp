/*
 * Sizes cameras once, at start-up, to suit the shape of the screen. Each component chooses a half
 * height and passes it to `showHalfHeight`. `CameraFit` also keeps the edges from before and after
 * its fit in static fields, for other components to compare.
 */
#include "foundations/screen/camera_fit.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "foundations/utils/utils.h"

namespace nursery {
namespace {

/// Makes the camera show exactly this much above and below its centre, though it widens its view by itself.
void showHalfHeight(Camera& camera, float halfHeight) {
    // Scales by wanted over shown height: if size 5 shows 12 units, a half height of 3 gives 5 * 6
    // / 12 = 2.5.
    camera.size *= 2 * halfHeight / camera.view().size().y;
}

} // namespace

namespace Nuvo {

Vec2 CameraFit::oldVer, CameraFit::oldHor, CameraFit::newVer, CameraFit::newHor;

// Old and new start out equal, so anchors see no edge movement until a `CameraFit` has run.
static const ResetEachRun designEdges([] {
    const Vec2 half = Camera::designArea / (2 * pixelsPerUnit);
    CameraFit::oldVer = CameraFit::newVer = {-half.y, half.y};
    CameraFit::oldHor = CameraFit::newHor = {-half.x, half.x};
});

void CameraFit::onCreate() {
    mainCamera = node().require<Camera>();
    // Has to come before `Load`, which changes the size that this layout is derived from.
    const Rect laidOut =
        Rect::around(node().worldPosition(), Camera::designArea * (2 * mainCamera->size / Camera::designArea.y));
    oldVer = {laidOut.min.y, laidOut.max.y};
    oldHor = {laidOut.min.x, laidOut.max.x};
    Load();
    newVer = Utils::GetBoundSizeVertical(*mainCamera);
    newHor = Utils::GetBoundSizeHorizontal(*mainCamera);
}

void CameraFit::Load() {
    // For a `with` of 1280 at aspect 2 this is 640; a kept `height` of 720 would win below.
    const float shownHeight = float(with) / screen::aspect();
    showHalfHeight(*mainCamera, std::max(shownHeight, keepsHeight ? float(height) : 0) / (2 * pixelsPerUnit));
}

void CameraFit::Test() const {
    const Rect view = mainCamera->view();
    logger::error("aa2=({}, {})/({}, {})", view.min.y, view.max.y, view.min.x, view.max.x);
}

} // namespace Nuvo

void CameraFitWidth::onCreate() {
    // Size times aspect is half the wanted width, about 6.67 units by default.
    showHalfHeight(Camera::main(), initialSize * targetAspect / screen::aspect());
}

void UPixelPerfectCamera::onCreate() {
    showHalfHeight(node().require<Camera>(), screen::size().y / pixelsToUnits / 2);
}

void SetAutoRaito::onStart() {
    raito = screen::size().y / screen::size().x;
    if (raito > 0.7f) showHalfHeight(Camera::main(), 4);
    if (raito > 0.53f && raito < 0.7f) showHalfHeight(Camera::main(), 3);
    if (raito < 0.53f) showHalfHeight(Camera::main(), 2.45f);
    logger::debug("{}", raito);
}

} // namespace nursery
