// The bath's foam: rubbed onto the hair and the body, and rinsed away.

#include <algorithm>

#include "care/bath/shower_scene.h"
#include "engine/base/ranges.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/ui_progress_bar.h"

namespace nursery::Shower {
namespace {

// Each zone needs an `indexCollision` above 0; an empty list counts as soaped.
bool areSoaped(const ShowerScene::Zones& zones) {
    return ranges::all_of(zones, [](const auto& zone) { return zone->indexCollision > 0; });
}

void hideBubbles(const ShowerScene::Zones& zones) {
    for (const auto& zone : zones)
        for (auto* bubble : zone->node().getAllInChildren<Eat_HandWashing_ItemSoap>())
            bubble->HideItemSoapDontDestroy();
}

} // namespace

bool ShowerScene::CheckHandHairFinished() const {
    return areSoaped(list_handDirtyCheck);
}

bool ShowerScene::CheckBodyFinished() const {
    return areSoaped(list_bodyCheck);
}

// Gives each zone a callback that sends the bar an equal share: with five zones, 1/5 = 0.2. An
// empty list arms nothing, so no callback divides by zero.
void ShowerScene::armZones(const Zones& zones, AudioType sound) {
    const Action<> soaped(this, [count = zones.size(), sound] {
        UIProgressBar::Ins->Show(1 / float(count));
        SoundManager::Ins().PlaySoundOneTime(sound);
    });
    for (const auto& zone : zones) zone->Init(soaped);
}

void ShowerScene::ResetHair() {
    // Must come first, because it rebuilds the list of hair zones that the next line arms.
    InitShowerHair();
    armZones(list_handDirtyCheck, AudioType::Shower_hair);
    parentHairDirty->setActive(true);
}

void ShowerScene::ResetBody() {
    armZones(list_bodyCheck, AudioType::Shower_body);
    parentBodyDirty->setActive(true);
}

// The callers test `stateHair`; clearing it here keeps `step` from rising twice for one rub.
void ShowerScene::CheckHairComplete() {
    if (!CheckHandHairFinished()) return;
    stateHair = 0;
    ++step;
    PlayHand("OpenWater");
    SetShowerHairFinished();
    SetGelHair(0);
    SoundManager::Ins().PlaySoundOneTime(AudioType::Shower_hair_complete);
}

void ShowerScene::CheckBodyComplete() {
    if (!CheckBodyFinished()) return;
    stateBody = 0;
    // The sponge goes back although the finger may still be down; `rub` no longer moves it once
    // `stateBody` is 0.
    cottonItem->setWorldPosition(posStartCurrentItem);
    ++step;
    PlayHand("OpenWater");
    SetGelBody(0);
}

SpriteRenderer& ShowerScene::hairShape() const {
    return listShowerHairObj.at(indexShowerHair - 1)->require<SpriteRenderer>();
}

void ShowerScene::InitShowerHair() {
    indexShowerHair = 1;
    textureShowerHair = Sprite::load("Shower/Hair/" + std::to_string(indexShowerHair)).cutOut();
    ShowShowerHairObj();
    efxHair->node().setActive(false);
    paintManager->SetPatternPaint(textureShowerHair);
    paintManager->SetPaintable(true);
    paintManager->SetVisiable(true);
    paintManager->SetClearColor();

    // The foam stays about half clear, 129/255 or 0.51, until `SetShowerHairFinished` makes it
    // solid.
    hairShape().color = Color::white().withAlpha(129 / 255.0f);
    rinseFoam->Clear();
    list_handDirtyCheck.clear();
    // The zones are the children of the shape's first child. Each must carry the soap component,
    // because the checks read it with no null test.
    for (const Node* zone : hairShape().node().children().at(0)->children())
        list_handDirtyCheck.emplace_back(zone->get<Eat_HandWashing_GroupItemSoap>());
}

void ShowerScene::ShowShowerHairObj() {
    for (int i = 0; i < std::ssize(listShowerHairObj); ++i) listShowerHairObj[i]->setActive(i == indexShowerHair - 1);
}

void ShowerScene::SetShowerHairFinished() {
    baby->timeScale = 1;
    paintManager->SetVisiable(false);
    efxHair->node().setActive(true);
    efxHair->play();
    hairShape().color = Color::white();
}

void ShowerScene::SetShowerHair_XaNuoc() {
    // The foam comes off in clumps, as thick as it was: a fading cap would look like a glass bowl over the head.
    SpriteRenderer& shape = hairShape();
    // The alpha is read before it is cleared. After a finished rub it is 1, so the clumps start
    // solid; read after the next line, it would be 0.
    rinseFoam->WashAway(shape.color.a);
    shape.color.a = 0;
    efxHair->stop();
}

void ShowerScene::StartWaterToHair() {
    hideBubbles(list_handDirtyCheck);
    armZones(list_handDirtyCheck, AudioType::Shower_hair);
    PlayAnim(animBabyHairWater[0], false);
    SetShowerHair_XaNuoc();
}

void ShowerScene::StartWaterToBody() {
    hideBubbles(list_bodyCheck);
    armZones(list_bodyCheck, AudioType::Shower_body);
}

// Leaves `step` alone: for the hair it rises in `babyClipEnded`, when the last rinse clip ends.
// The body's rinse starts no clip here, so `EndWaterToBody` raises it directly.
void ShowerScene::EndWaterToHair() {
    parentHairDirty->setActive(false);
}

void ShowerScene::EndWaterToBody() {
    parentBodyDirty->setActive(false);
    ++step;
}

} // namespace nursery::Shower
