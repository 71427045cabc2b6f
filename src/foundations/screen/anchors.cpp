/*
 * Places or scales nodes once, at start, by what the camera shows. `AnchorPosition` needs the
 * edges that `CameraFit` records when created.
 */
#include "foundations/screen/anchors.h"

#include "engine/scene/node.h"
#include "foundations/screen/camera_fit.h"

namespace nursery {

void Nuvo::AnchorPosition::onStart() {
    const Vec2 vertical = CameraFit::newVer - CameraFit::oldVer;
    const Vec2 horizontal = CameraFit::newHor - CameraFit::oldHor;
    // Indexed by `AnchorType`, so the order must match that enum. The upper and right edges are in
    // `y`.
    const Vec2 edgeMoves[] = {{0, vertical.y}, {0, vertical.x}, {horizontal.y, 0}, {horizontal.x, 0}};
    node().setWorldPosition(node().worldPosition() + edgeMoves[int(type)] + offset);
}

void ZandleAnchorTop::onStart() {
    if (screen::aspect() <= 1.6f) return;
    for (const Ref<Node>& object : listObj) object->setWorldPosition({0, cameraGame->view().size().y / 2 - 5});
}

void ScaleObject::onStart() {
    node().scale = Vec2(Camera::main().view().size().x / offset);
}

} // namespace nursery
