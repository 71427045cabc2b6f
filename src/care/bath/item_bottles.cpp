#include "care/bath/item_bottles.h"

#include "care/bath/shower_scene.h"
#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/ui_progress_bar.h"

namespace nursery::Shower {

void ItemBottle::onStart() {
    posStart = node().worldPosition();
    anim->signalled.add(this, [this](TrackEntry&, const std::string& event) {
        if (event == "end") squirted();
    });
    anim->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != animGel) return;
        count = 0;
        poured();
    });
}

void ItemBottle::flyAndPour(const std::string& name, const Node& target) {
    isSelect = true;
    beginUse(name);
    scene().PlayHand("Hide");
    tween::move(node(), target.worldPosition(), moveSeconds).onComplete(this, [this] {
        SoundManager::Ins().PlaySound(AudioType::Shower_gel);
        anim->play(animGel);
        beganPouring();
    });
}

void ItemBottle::flyBack(std::function<void()> then) {
    tween::move(node(), posStart, moveSeconds).onComplete(this, [this, then = std::move(then)] {
        isSelect = false;
        then();
    });
}

void ItemBottle::unlockWhenSoaped(bool isSoaped) {
    const Action<> unlock(&scene(), [] { scene().isLock = false; });
    if (isSoaped)
        unlock();
    else
        UIProgressBar::Ins->Show(unlock);
}

void ItemSampo::Select() {
    if (isBathFree() && !isSelect && scene().step >= scene().GetMinStepCanPlay()) flyAndPour("ItemSampo", *posTarget);
}

void ItemSampo::beganPouring() {
    scene().PlayAnimSampo(scene().animBabyLockUp, false);
}

void ItemSampo::squirted() {
    scene().SetGelHair(++count);
}

void ItemSampo::poured() {
    flyBack([] {});
    scene().stateHair = 1;
    if (!scene().CheckHandHairFinished()) scene().ResetHair();
    ++scene().step;
    scene().PlayHand("Hair");
    unlockWhenSoaped(scene().CheckHandHairFinished());
}

bool ItemGel::isBubbleBath() const {
    return scene().step == step;
}

void ItemGel::Select() {
    if (!isBathFree() || isSelect || scene().step <= 0) return;
    flyAndPour("ItemGel", isBubbleBath() ? *posTarget : *posTarget2);
    scene().PlayIdle(true);
}

void ItemGel::squirted() {
    if (!isBubbleBath()) scene().SetGelBody(++count);
}

void ItemGel::poured() {
    if (!isBubbleBath()) return flyBack([this] { openBodyRub(); });
    flyBack([] {
        ++scene().step;
        scene().isLock = false;
    });
    SoundManager::Ins().PlaySoundOneTime(AudioType::Shower_bubble_water);
    effBubble->restart();
    scene().PlayAnimClapWater();
}

void ItemGel::openBodyRub() {
    isTut = true;
    scene().stateBody = 1;
    if (!scene().CheckBodyFinished()) scene().ResetBody();
    ++scene().step;
    scene().PlayHand("Cotton");
    unlockWhenSoaped(scene().CheckBodyFinished());
}

} // namespace nursery::Shower
