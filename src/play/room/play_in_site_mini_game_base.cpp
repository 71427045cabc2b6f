/*
 * Takes a board game from opening to closing. StartGame marks the room as playing, EndGame runs
 * the Win routine, and the closing animation's event calls OnEventEndGame. A win celebrates for
 * two seconds before closing, while a loss stops the sounds and closes at once.
 */
#include "play/room/play_in_site_mini_game_base.h"

#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {

void PlayInSiteMiniGameBase::StartGame() {
    room().PlayBabyIdle();
    room().gameState = GameState::Playing;
    node().setActive(true);
}

void PlayInSiteMiniGameBase::EndGame(bool isWin) {
    start(Win(isWin));
}

Routine PlayInSiteMiniGameBase::Win(bool isWin) {
    if (isWin) {
        celebrate();
        co_await seconds(2);
    } else {
        roomSounds::stopAll();
    }
    startClosing();
}

void PlayInSiteMiniGameBase::OnEventEndGame() {
    room().gameState = GameState::None;
    node().setActive(false);
    // The callback is emptied before it is called, so it runs once and may itself set a new one.
    std::exchange(onWinComplete, nullptr)();
}

PlayInSiteScene& PlayInSiteMiniGameBase::room() {
    return *PlayInSiteScene::Ins;
}

bool PlayInSiteMiniGameBase::isPlaying() {
    return room().gameState == GameState::Playing;
}

void PlayInSiteMiniGameBase::celebrate() {
    room().gameState = GameState::Win;
    effWin->play();
    room().PlayBabyClapping();
}

} // namespace nursery::Nuvo
