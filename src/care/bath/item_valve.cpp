#include "care/bath/item_valve.h"

#include "care/bath/item_bottles.h"
#include "care/bath/shower_scene.h"
#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::Shower {

void ItemValve::onStart() {
    isOn = false;
    for (SkeletonAnimation* water : {animWater.get(), animWaterDown.get()})
        water->completed.add(this, [this, water](TrackEntry& entry) { waterEnded(*water, entry); });
}

void ItemValve::waterEnded(SkeletonAnimation& water, const TrackEntry& entry) {
    if (entry.name != "dropwater") return;
    water.play("wave", true);
    if (&water != animWater.get()) return;
    scene().step = 0;
    if (scene().isTut)
        scene().PlayHand("OpenWater");
    else
        start(IWaitTutCloseWater(), "IWaitTutCloseWater");
}

Routine ItemValve::IWaitTutCloseWater() {
    co_await seconds(4);
    scene().PlayHand("OpenWater", true);
}

void ItemValve::Select() {
    if (cantClick) return;
    scene().stopRoutines("IWaitTutOpenWater");
    stopRoutines("IWaitTutCloseWater");
    const bool isStill = !tween::isTweening(node());
    if (state == Empty) {
        if (isStill) openTap();
    } else if (state == Filling) {
        if (isStill && scene().step == 0) closeTap();
    } else if (isOn) {
        stopShower();
    } else if (scene().step >= 2 && (scene().CheckHandHairFinished() || scene().CheckBodyFinished())) {
        startShower();
    }
}

void ItemValve::openTap() {
    scene().PlayHand("Hide");
    SoundManager::Ins().PlaySound(AudioType::Shower_water_down, {}, true);
    turn(-17, [this] {
        effDown->play();
        animWater->play("dropwater");
        animWaterDown->play("dropwater");
        state = Filling;
    });
}

void ItemValve::closeTap() {
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().PlaySound(AudioType::Shower_water_down_off);
    turn(0, [this] {
        ++scene().step;
        effDown->stop();
        scene().PlayHand("Hide");
        scene().PlayHand("Gel");
        state = Filled;
    });
}

void ItemValve::startShower() {
    ignorePresses(2);
    isOn = true;
    scene().PlayHand("Hide");
    SoundManager::Ins().PlaySound(AudioType::Shower_water_up, {}, true);
    turn(17, [this] {
        effUp->play();
        scene().SetGelHair(0);
        scene().SetGelBody(0);
        stopRoutines("IWaitWaterAll");
        start(IWaitWaterAll(), "IWaitWaterAll");
    });
}

Routine ItemValve::IWaitWaterAll() {
    co_await seconds(1);
    scene().SetHairWet(true);
    scene().SetBodyWet(true);
    scene().StartWaterToHair();
    scene().StartWaterToBody();
    co_await seconds(3);
    scene().EndWaterToHair();
    scene().EndWaterToBody();
}

void ItemValve::stopShower() {
    ignorePresses(1);
    const bool isHairClean = !scene().parentHairDirty->isActive(), isBodyClean = !scene().parentBodyDirty->isActive();
    if (!isHairClean && !isBodyClean) return;
    isOn = false;
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().PlaySound(AudioType::Shower_water_up_off);
    turn(0, [=, this] {
        effUp->stop();
        scene().StopAnimCoverUp();
        const bool isGelNext = isHairClean && !ItemGel::isTut;
        if (isGelNext) scene().PlayHand("Gel");
        if (isHairClean) ++scene().step;
        // The toys' hints would replace the gel's before it is seen.
        if (isBodyClean && !isGelNext) scene().ChooseOneItemPlay();
    });
}

void ItemValve::turn(float degrees, std::function<void()> then) {
    tween::rotate(node(), degrees, 0.3f).onComplete(this, std::move(then));
}

void ItemValve::ignorePresses(float seconds) {
    cantClick = true;
    invoke("ResetClick", seconds, [this] { ResetClick(); });
}

} // namespace nursery::Shower
