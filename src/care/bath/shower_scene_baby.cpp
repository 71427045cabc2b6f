// What the bath does as the baby's clips begin, signal and end.

#include <algorithm>

#include "care/bath/shower_scene.h"
#include "care/bath/wet_look.h"
#include "engine/base/dice.h"
#include "engine/base/ranges.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::Shower {
namespace {

std::string playClip(const char* toy) {
    return std::string("2.2.bathe/4.play/") + toy;
}

/// Whether the clip's toy swims, and so leaves a wake.
bool swims(const std::string& clip) {
    // The whole name must match here, unlike in `babySignalled`, where a part is mostly enough.
    return ranges::any_of(std::array{"thuyenvit", "rua", "casau", "camap"},
                          [&](const char* toy) { return clip == playClip(toy); });
}

} // namespace

// `atOnce` runs as soon as the clip has been started, not when it ends.
void ShowerScene::PlayAnim(const std::string& name, bool loop, const Action<>& atOnce) {
    PlayAnim(name, loop);
    atOnce();
}

void ShowerScene::PlayIdle(bool loop) {
    PlayAnim(dice::pick(animBabyWaterIdle2), loop);
}

void ShowerScene::SetHairWet(bool wet) {
    wetLook::setHair(*baby, wet);
}

void ShowerScene::SetBodyWet(bool wet) {
    wetLook::setBody(*baby, wet);
}

void ShowerScene::StopEffect() {
    for (const auto& effect : {effWaterThuyenVit, effWaterConLon, effWaterConVoi}) effect->stop();
}

void ShowerScene::babyClipStarted(TrackEntry& entry) {
    // Stopping comes first, since the wake started below is one of the stopped effects and would
    // otherwise be cut off at once.
    StopEffect();
    boxHandBaby->setActive(entry.name == animGun);
    if (swims(entry.name))
        effWaterThuyenVit->play();
    else if (entry.name == "2.2.bathe/1. water_discharge/2.clap_water")
        SoundManager::Ins().PlaySound(AudioType::Shower_clap_water);
}

// Chains the clips by name. In the hair rinse, clip 0 leads to the looped clip 1, and clip 2,
// which `StopAnimCoverUp` starts, raises `step` when it ends. An idle leads to another random
// idle, and a name that fits no branch is treated as a play clip.
void ShowerScene::babyClipEnded(TrackEntry& entry) {
    const std::string clip = entry.name;
    if (clip == animBabyClapWater) {
        PlayAnim(animBabySmile, true);
        PlayHand("Sampo");
    } else if (clip == animBabyHairWater[2]) {
        ++step;
        PlayIdle(true);
    } else if (clip == animBabyHairWater[0]) {
        PlayAnim(animBabyHairWater[1], true);
    } else if (clip == animBabySmile || clip == animBabyCottonSmile || clip == animBabyLockUp ||
               ranges::count(animBabyWaterIdle2, clip) > 0) {
        PlayIdle(false);
    } else {
        if (clip == animGun)
            boxHandBaby->setActive(false);
        else if (swims(clip))
            effWaterThuyenVit->play();
        // A clip moves the hints on if a toy in `itemPlay` names it; empty entries are skipped.
        if (ranges::any_of(itemPlay, [&](const auto& toy) { return toy && toy->nameAnim == clip; }))
            ChooseOneItemPlay();
    }
}

void ShowerScene::babySignalled(TrackEntry& entry, const std::string& event) {
    const auto shows = [&](const char* toy) { return entry.name.find(playClip(toy)) != std::string::npos; };
    if (event == "CLAP") {
        // The first clap splashes on the left, the second on the right and later ones on both
        // sides, as `countClap` is 0, then 1, then 2 or more.
        if (countClap != 1) effClapWaterLeft->play();
        if (countClap != 0) effClapWaterRight->play();
        ++countClap;
    } else if (event == "start") {
        if (shows("thoibong"))
            effGun->play();
        else if (shows("sungnuoc"))
            effGunWater->play();
        else if (entry.name == playClip("bachtuoc"))
            effWaterConVoi->play();
        else if (shows("conlon"))
            effWaterConLon->play();
        else if (shows("ball"))
            effWaterBall->play();
    } else if (event == "gun" && entry.name == playClip("water_gun")) {
        effGun2->play();
    }
}

} // namespace nursery::Shower
