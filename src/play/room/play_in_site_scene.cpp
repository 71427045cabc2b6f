/*
 * Runs a room where a tap on a toy selects it, may make the baby react with a sound and a clip,
 * and may open a board game. A press goes from onUpdate to SelectItem, which looks up the reaction
 * by the toy's id and gives StartGame the same id to find the board. The board found is kept in
 * currentMiniGame, which btnBack, EndMiniGame and OffTutorial then use, so StartGame has to come
 * before them. The baby's clips report back through two callbacks, which return it to idle and
 * time the hand box and the gun effect.
 */
#include "play/room/play_in_site_scene.h"

#include <algorithm>

#include "engine/base/dice.h"
#include "engine/base/ranges.h"
#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui.h"
#include "foundations/config/config.h"
#include "play/room/item_in_site.h"
#include "play/room/play_in_site_mini_game_base.h"
#include "play/room/room_sounds.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {

void PlayInSiteScene::onStart() {
    if (ZandleManager::instance)
        ZandleManager::instance->LogCurrentScene(lowerCase(nameOf(Config::GAME_SCENE::PlayInSide)),
                                                 lowerCase(node().name));
    HomeSceneBase::onStart();
    baby->completed.add(this, &PlayInSiteScene::onBabyComplete);
    baby->signalled.add(this, &PlayInSiteScene::onBabyEvent);
    boxHand->setActive(false);
    btnBack->OnPointerClickCallBack_Completed.add(this, [this] { currentMiniGame->EndGame(false); });
    Efx_StarChange->stop();
    cantClickItem = false;
}

void PlayInSiteScene::onUpdate() {
    // Presses on the interface are left out, so that a button above a toy does not select the toy
    // too.
    if (pointer::pressed() && !ui::isPointerOver() && !isLockUI) SelectItem();
}

void PlayInSiteScene::TouchBack() {
    if (!isLockUI) HomeSceneBase::TouchBack();
}

void PlayInSiteScene::SelectItem() {
    const Collider* hit = physics::raycast(pointer::worldPosition(), layerItem);
    ItemInSite* toy = hit ? hit->node().get<ItemInSite>() : nullptr;
    if (!toy || cantClickItem) return;

    blockToys();
    const bool babyReacts = toy->Select();
    // A second tap on the same toy skips UnSelect. For a new toy, the old one is released after
    // the new one's Select and before its onSelectAfterUnselect.
    if (toy != oldItem.get()) {
        if (oldItem) oldItem->UnSelect();
        oldItem = toy;
    }
    if (babyReacts) react(dataInSite.FindItem(toy->id));
    if (toy->hasMiniGame) StartGame(toy->id);
    toy->onSelectAfterUnselect();
}

void PlayInSiteScene::react(const DataInSiteScene& reaction) {
    SoundManager::Ins().PlaySound(reaction.audioType, {}, reaction.isLoop);
    // A reaction without a clip is sound alone, and leaves the baby's current clip running.
    if (reaction.animName.empty()) return;
    PlayBabyAnim(reaction.animName, reaction.isLoop);
    Efx_StarChange->play();
}

void PlayInSiteScene::blockToys() {
    cantClickItem = true;
    // Cancelling first restarts the wait: with a tap at 0 s and a board closed at 1.5 s, the toys
    // answer again at 3.5 s, not at 2 s.
    cancelInvoke("ResetClickItem");
    invoke("ResetClickItem", 2, [this] { ResetClickItem(); });
}

void PlayInSiteScene::StartGame(int id) {
    backBtn->node().setActive(false);
    btnBack->node().setActive(true);
    parentItem->setBool("out", true);
    const auto board = ranges::find_if(miniGameControls, [id](const auto& game) { return game->idGame == id; });
    if (board == miniGameControls.end()) return;
    currentMiniGame = *board;
    currentMiniGame->StartGame();
    currentMiniGame->onWinComplete = {this, &PlayInSiteScene::EndGame};
}

void PlayInSiteScene::EndGame() {
    parentItem->setBool("out", false);
    btnBack->node().setActive(false);
    backBtn->node().setActive(true);
    blockToys();
}

void PlayInSiteScene::EndMiniGame() {
    currentMiniGame->EndGame(true);
}

void PlayInSiteScene::OffTutorial() {
    currentMiniGame->OffTutorial();
}

Routine PlayInSiteScene::ShowEfx_StarChange() {
    co_await seconds(0.5f);
    Efx_StarChange->play();
}

void PlayInSiteScene::PlayBabyHappy() {
    PlayBabyAnim(dice::pick(happyAnim), false);
}

void PlayInSiteScene::PlayBabySad() {
    // The index is drawn rather than the name, because the sound depends on it: 0 gives the first
    // sound, any other the second. sadAnim must not be empty.
    const int index = dice::index(sadAnim.size());
    PlayBabyAnim(sadAnim[index], false);
    roomSounds::playInstead(index == 0 ? AudioType::PlayInSide_sad : AudioType::PlayInSide_sad2);
}

void PlayInSiteScene::PlayBabyClapping() {
    if (gameState == GameState::Win) {
        roomSounds::play(AudioType::PlayInSide_chucmung);
    } else {
        roomSounds::playInstead(AudioType::PlayInSide_votay);
    }
    PlayBabyAnim(clappingAnim, false);
}

void PlayInSiteScene::ChooseHairpin(bool isChoose) {
    baby->slot("hairpin").color = Color::white().withAlpha(isChoose ? 0 : 1);
    baby->setAttachment("item/muhe", isChoose ? "item/mu_he" : "item/mu_he_no");
}

void PlayInSiteScene::onBabyComplete(TrackEntry& entry) {
    const std::string& name = entry.name;
    // These short moods lead back to idle. A toy's clip that is not among them is left alone, so a
    // looping reaction is not cut off here.
    if (name == clappingAnim || name == shakeHeadAnim || ranges::count(happyAnim, name) || ranges::count(sadAnim, name))
        PlayBabyIdle();
}

void PlayInSiteScene::onBabyEvent(TrackEntry&, const std::string& name) {
    if (name == eventGun) Gun();
    if (name == eventHandStart) boxHand->setActive(true);
    if (name == eventHandEnd) boxHand->setActive(false);
}

} // namespace nursery
