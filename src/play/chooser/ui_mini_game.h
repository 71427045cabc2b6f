#pragma once

#include "foundations/ui/ui_mini_game_base.h"

namespace nursery {

/// The hub's popup that starts one of the four mini games.
class UIMiniGame : public UIMiniGameBase {
public:
    /// `index` is the name of the game's scene.
    void OnClickPlayMiniGame(const std::string& index);
    static void ClickPlayMiniGame(const std::string& index);
};

} // namespace nursery
