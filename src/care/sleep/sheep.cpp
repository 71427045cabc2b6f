/*
 * Answers taps on sheep in two ways: SleepCountSheep polls the pointer over a whole meadow and
 * counts aloud up to maxSheep, while SheepClick handles the tap on its own node. Switching their
 * nodes off and on makes both ready for another round.
 */
#include "care/sleep/sheep.h"

#include "care/sleep/sleep_scene.h"
#include "engine/input/pointer.h"
#include "engine/storage/settings.h"
#include "engine/text/localisation.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/animation_object.h"

namespace nursery {
namespace {

constexpr const char* sheepHintKey = "IsTutCountSheep";

/// The copy belongs to the scene, and so outlasts the sheep.
void copyAt(const Prefab& effect, const Node& sheep) {
    effect.instantiate(Sleep::SleepScene::Ins->node(),
                       [&](Node& copy) { copy.setWorldPosition(sheep.worldPosition()); });
}

} // namespace

void SleepCountSheep::onEnable() {
    countSheep = 0;
    for (Node* sheep : parentContent->children()) sheep->setActive(true);
    tut->setActive(settings::getInt(sheepHintKey) == 0);
}

void SleepCountSheep::onUpdate() {
    const Collider* sheep = pointer::pressed() ? physics::raycast(pointer::worldPosition(), layerSheep) : nullptr;
    if (!sheep) return;
    if (settings::getInt(sheepHintKey) == 0) {
        tut->setActive(false);
        settings::setInt(sheepHintKey, 1);
    }
    copyAt(effClick, sheep->node());
    sheep->node().setActive(false);
    // Raised before the clip is looked up, so the first sheep plays the clip named 1 in the
    // current language's folder.
    ++countSheep;
    SoundManager::Ins().PlaySoundFromClip(Clip::find(localisation::language() + "/" + std::to_string(countSheep)));
    // Hiding the meadow is what lets SleepScene carry on after the bear.
    if (countSheep == maxSheep) node().require<AnimationObject>().Hide();
}

namespace Sleep {

void SheepClick::onPointerTap() {
    copyAt(eff, node());
    // Only the content is hidden, so the node would still take taps with its collider on.
    node().require<Collider>().setEnabled(false);
    content->setActive(false);
    showTut(false);
    SoundManager::Ins().PlaySound(AudioType::Sleep_Sheep);
}

void SheepClick::onEnable() {
    node().require<Collider>().setEnabled(true);
    showTut(SleepScene::IsTutorial());
}

void SheepClick::onDisable() {
    content->setActive(true);
    showTut(false);
}

void SheepClick::showTut(bool shown) const {
    if (tut) tut->setActive(shown);
}

} // namespace Sleep
} // namespace nursery
