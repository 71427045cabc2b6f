/*
 * Takes a mosquito through its visit as a chain of callbacks: the flight along the path ends in
 * Attack, the landing animation leads to a perch, then a bite, a second perch and the flight away.
 * A tap can break the chain at any point through Die. Either ending reports to SleepScene once,
 * which counts the mosquitoes to decide when the baby wakes, so no path may leave without
 * getCounted.
 */
#include "care/sleep/mosquito.h"

#include "care/sleep/sleep_scene.h"
#include "engine/base/dice.h"
#include "engine/physics/collider.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {
namespace {

constexpr const char* hintKey = "MosquitoTut";
constexpr float landedScale = 0.4f;

} // namespace

void Mosquito::onStart() {
    audioSource->group = audio::soundGroup;
    tut->setActive(false);
    anim = node().require<SkeletonAnimation>();
    anim->completed.add(this, &Mosquito::animationCompleted);
    anim->play(animIdleFly, true);
    play(AudioType::Sleep_mosquito_fly, true);
    if (iSelectTut && settings::getInt(hintKey) == 0) invoke("ShowTut", 2, [this] { ShowTut(); });
    Move();
}

void Mosquito::Move() {
    isFlying = true;
    // The path needs at least one waypoint; the first is the starting place, the rest are flown
    // to.
    node().setWorldPosition(path.front());
    tween::path(node(), {path.begin() + 1, path.end()}, 2, tween::Facing::SideScroller)
        .speedBased()
        .ease(Ease::Linear)
        .onComplete(this, &Mosquito::Attack);
}

void Mosquito::Attack() {
    isFlying = false;
    anim->play(animIdleFlyEnd);
    // The signs keep it facing the way it came.
    tween::scale(node(), glm::sign(node().scale) * landedScale, 1).onComplete(this, [this] { tut->setActive(true); });
}

void Mosquito::animationCompleted(TrackEntry& entry) {
    if (entry.name == animDieFly || entry.name == animDieIdle) {
        // The body fades a second after its death animation has finished.
        tween::fade(*anim, 0, 1).delay(1);
    } else if (entry.name == animIdleFlyEnd) {
        perch(&Mosquito::bite);
    } else if (entry.name == animAttack) {
        perch(&Mosquito::flyOff);
    }
}

void Mosquito::perch(void (Mosquito::*next)()) {
    audioSource->stop();
    anim->play(animIdle, true);
    play(AudioType::Sleep_mosquito_idle, true);
    // The same pause serves twice: its first use leads to bite, its second to flyOff.
    invoke("Perch", 2, [this, next] { (this->*next)(); });
}

void Mosquito::bite() {
    play(AudioType::Sleep_mosquito_attack, false);
    anim->play(animAttack);
}

void Mosquito::flyOff() {
    isFlying = true;
    anim->play(animIdleFly, true);
    const float x = dice::value() > 0.5f ? 10 : -10;
    const Vec2 target(x, dice::between(-7, 6));
    node().rotation = 0;
    // Faces the way it leaves: from x 3 toward 10 the scale is (0.4, 0.4), toward -10 it is (-0.4,
    // 0.4).
    node().scale = Vec2(target.x > node().worldPosition().x ? 1 : -1, 1) * landedScale;
    play(AudioType::Sleep_mosquito_fly, true);
    // Its buzz is its own and stops with it; the room's loop may be the alarm, which must ring on.
    tween::move(node(), target, 1).speedBased().onComplete(this, [this] { node().setActive(false); });
    tut->setActive(false);
    // Counted on setting off, so the morning need not wait until it is out of sight.
    getCounted();
}

void Mosquito::Die() {
    tut->setActive(false);
    settings::setInt(hintKey, 1);
    if (std::exchange(isDie, true)) return;
    audioSource->stop();
    // A pending perch or hint would otherwise make a dead mosquito bite, fly off or show the hand.
    cancelInvoke();
    tween::kill(node());
    // It must not take the taps that are meant for another one behind it.
    node().require<Collider>().setEnabled(false);
    // Upright, so that it sinks toward the floor.
    node().rotation = 0;
    anim->play(isFlying ? animDieFly : animDieIdle);
    play(isFlying ? AudioType::Sleep_mosquito_die_fly : AudioType::Sleep_mosquito_die_idle, false);
    getCounted();
}

void Mosquito::ShowTut() {
    tut->setActive(true);
    // Holds the flight still while the hint is up; HideTut or a tap ends the wait.
    tween::pause(node());
    invoke("HideTut", 5, [this] { HideTut(); });
}

void Mosquito::HideTut() {
    settings::setInt(hintKey, 1);
    tut->setActive(false);
    tween::resume(node());
}

void Mosquito::getCounted() {
    // One that is tapped while already leaving is still counted just once.
    if (!std::exchange(isGetOut, true)) Sleep::SleepScene::Ins->CheckWakeUp();
}

void Mosquito::play(AudioType sound, bool loop) {
    audioSource->clip = SoundManager::Ins().FindClip(sound);
    audioSource->loop = loop;
    audioSource->play();
}

} // namespace nursery
