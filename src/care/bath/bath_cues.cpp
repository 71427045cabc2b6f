#include "care/bath/bath_cues.h"

#include "care/bath/shower_scene.h"
#include "engine/input/pointer.h"
#include "engine/scene/time.h"

namespace nursery::Shower {
namespace {

constexpr float patience = 1.5f;
constexpr int faceTrack = 1;

} // namespace

void BathCues::onUpdate() {
    updateGlow();
    updateTickle();
    updateSuds();
    float& dirt = ShowerScene::instance->baby->slot("smudges").color.a;
    if (ItemValve::isOn) dirt = moveToward(dirt, 0, gameTime::delta() / 2);
}

const Node* BathCues::awaited() const {
    const ShowerScene& bath = *ShowerScene::instance;
    if (bath.stateHair == 1) return hair.get();
    if (bath.stateBody == 1) return bath.cottonItem.get();
    if (bath.isLock || valve->state != ItemValve::Filled) return nullptr;
    const bool hasFoam = bath.parentHairDirty->isActive() || bath.parentBodyDirty->isActive();
    if (ItemValve::isOn) return hasFoam ? nullptr : &valve->node();
    if (bath.CheckHandHairFinished() || bath.CheckBodyFinished()) return &valve->node();
    if (bath.btnNext->node().isActive()) return bath.step == towel->step ? &towel->node() : nullptr;
    if (bath.step == gel->step) return &gel->node();
    if (!bath.textureShowerHair) return &shampoo->node();
    for (const auto& toy : bath.itemPlay)
        if (!toy->isSelect) return &toy->node();
    return nullptr;
}

void BathCues::updateGlow() {
    const ShowerScene& bath = *ShowerScene::instance;
    const std::string hint = bath.animHand->state();
    const bool isPointing = hint != "Hide" && hint == bath.lastAnimHandPlay;
    const Node* place = isPointing || pointer::held() ? nullptr : awaited();
    quietSeconds_ = place ? quietSeconds_ + gameTime::delta() : 0;
    glow->setActive(quietSeconds_ > patience);
    if (place) glow->setWorldPosition(place->worldPosition());
    // A child who only tapped the sponge is shown the drag again.
    if (quietSeconds_ > 2 * patience && bath.stateBody == 1 && bath.lastAnimHandPlay == "Cotton")
        bath.animHand->play("Cotton");
}

void BathCues::updateTickle() {
    const ShowerScene& bath = *ShowerScene::instance;
    const bool isRubbing = pointer::held() && (bath.stateHair == 1 || (bath.stateBody == 1 && bath.itemCotton));
    const TrackEntry* giggle = bath.baby->current(faceTrack);
    if (giggle && !giggle->isComplete()) return;
    if (isRubbing)
        bath.baby->play(animTickled, false, faceTrack);
    else
        bath.baby->clearTrack(faceTrack);
}

void BathCues::updateSuds() {
    const TrackEntry* clip = suds->current();
    if (!clip && gel->effBubble->isPlaying())
        suds->play("rise");
    else if (clip && !clip->loop && clip->isComplete())
        suds->play("float", true);
}

void PressWobble::onPointerDown() {
    if (!tween::isTweening(*picture_)) tween::punchRotation(*picture_, 9, 0.5f, 6);
}

} // namespace nursery::Shower
