/*
 * Hides the popup before loading the scene named by `index`; the static method loads it without a
 * popup.
 */
#include "play/chooser/ui_mini_game.h"

#include "foundations/loading/game_scene_manager.h"

namespace nursery {

void UIMiniGame::OnClickPlayMiniGame(const std::string& index) {
    Hide();
    ClickPlayMiniGame(index);
}

void UIMiniGame::ClickPlayMiniGame(const std::string& index) {
    GameSceneManager::instance().LoadNextScene(index);
}

} // namespace nursery
