/*
 * Turns picking up, putting down and rubbing a tool into calls on the scene. While a tool touches
 * the hair or the body, the trigger callbacks feed the scene's progress methods. The powder needs
 * no rubbing: picking it up starts a timed ending that leads to ShowNext.
 */
#include "care/drying/drying_tool.h"

#include "care/drying/wear_shower_scene.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::WearShower {
namespace {

constexpr std::string_view hairName = "CheckNameHair", bodyName = "Baby";

WearShowerScene& scene() {
    return *WearShowerScene::Ins;
}

} // namespace

void ItemTowel::Select() {
    scene().PlayHand("HandHide");
    if (type == Towel) {
        SoundManager::Ins().PlaySound(AudioType::WearShower_towel, {}, true);
        scene().PlayAnim(scene().animWater, true);
    } else if (type == Dryer) {
        SoundManager::Ins().PlaySound(AudioType::WearShower_dryer, {}, true);
    } else if (type == Powder && !isSelect) {
        // The tool's own flag lets the powder run once, and the scene's flag keeps later hints
        // from showing the hand.
        isSelect = scene().isPowdered = true;
        SoundManager::Ins().PlaySound(AudioType::WearShower_chalk);
        scene().animItem->play("Chalk");
        scene().start(IHide()); // On the scene, as the animator puts this tool away.
    }
    if (eff) eff->setActive(true);
}

void ItemTowel::UnSelect() {
    if (eff) eff->setActive(false);
    SoundManager::Ins().StopSoundLoop();
}

Routine ItemTowel::IHide() {
    co_await seconds(3);
    scene().animItem->play("Hide");
    SoundManager::Ins().PlaySound(AudioType::WearShower_smile, {}, true);
    scene().PlayAnim(scene().animHappy, true);
    co_await seconds(1);
    scene().ShowNext();
}

void ItemTowel::onTriggerStay(Collider& other) {
    const std::string& touched = other.node().name;
    // These calls repeat for as long as the contact lasts, so the scene has to drop the surplus
    // ones.
    if (type == Comb && touched == hairName) scene().CombHair();
    if (type == Dryer && touched == hairName) scene().Dryer();
    if (type == Towel && touched == bodyName) scene().FadeWater();
}

void ItemTowel::onTriggerExit(Collider& other) {
    // The next accepted Dryer step brings the blowing clip back, as it checks which clip is
    // playing.
    if (type == Dryer && other.node().name == hairName) scene().PlayAnim(scene().animDryIdle, true);
}

} // namespace nursery::WearShower
