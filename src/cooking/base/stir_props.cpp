#include "cooking/base/stir_props.h"

#include "cooking/base/stirring_scene.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"

namespace nursery {
namespace {

constexpr float stirRadius = 0.5f;
/// A spoon that moves less in a frame stands still.
constexpr float leastMove = 0.06f;

} // namespace

void StirSpoon::SetSpoonBoneOverride(bool carries) {
    spoonBone->mode = carries ? BoneFollower::Mode::Override : BoneFollower::Mode::Follow;
}

void StirBowl::SetCollider2D_Enable(bool enable) {
    node().require<Collider>().setEnabled(enable);
}

void StirBowl::onPointerDown() {
    scene->SetTouchDown_Spoon();
    startSpoonPos = spoon().worldPosition();
    startMousePos = countedMousePos = pointer::worldPosition();
    isTouchDown = true;
    spoon().setWorldPosition(startMousePos);
}

void StirBowl::onUpdate() {
    if (!isTouchDown) return;
    const Vec2 centre = centerPos->worldPosition();
    const Vec2 finger = pointer::worldPosition();
    Vec2 target = finger - startMousePos + startSpoonPos;
    if (glm::distance(target, centre) > stirRadius) target = centre + stirRadius * glm::normalize(target - centre);
    // The finger counts too, as wide circles hardly move the spoon along the edge of its own. Its way adds up over
    // frames, so that a gentle hand stirs more slowly instead of not at all.
    const bool isMoving = glm::distance(target, spoon().worldPosition()) >= leastMove ||
                          glm::distance(finger, countedMousePos) >= leastMove;
    if (isMoving) countedMousePos = finger;
    scene->SetCheckKhuay(isMoving);
    spoon().setWorldPosition(target);
}

void StirBowl::SetFinishedKhuay() {
    // A finger that lifts after the stirring has ended must not cut the closing tune short.
    if (!std::exchange(isTouchDown, false)) return;
    spoon().setWorldPosition(startSpoonPos);
    scene->SetTouchUp_Spoon();
}

Node& StirBowl::spoon() const {
    return scene->spoonItem->node();
}

} // namespace nursery
