#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "foundations/config/enums.h"
#include "foundations/sound/audio_type.h"
#include "play/mini_games/frame/ui_control_base.h"
#include "play/shared/game_state.h"

namespace nursery {

/// What every mini game has: a count-down, a score with a target, an end, and a way out that asks first.
class MiniGameBase : public Component {
public:
    /// The game's sound table, and the prefix of its end sounds.
    std::string nameScene;
    Ref<ZLUIButton> btnBack;
    Ref<UIControlBase> UiControl;
    /// The scene's own target and limit, which stored ones replace.
    int scoreToWin = 0;
    float durationGame = 30;

    GameState _state = GameState::None;
    /// Seconds left.
    float timer = 0;
    int currentScore = 0;

    virtual void OnClickBack();
    virtual void OnClickYesQuit() {}
    virtual void Init();
    virtual void AddScore();
    virtual void Win();
    virtual void GameOver();

    bool isPlaying() const { return _state == GameState::Playing; }

    void onStart() override;

protected:
    /// Makes this the running game, reports that, and takes its stored target and limit.
    void enter(Config::GAME_SCENE scene, Config::MINIGAME_TYPE game);
    void play(AudioType sound) const;

    /// The pointer went down in this frame, and not on a button or a popup.
    static bool pressedInWorld();

    /// The component of the top-most collider at a point, or null.
    template <class T>
    static T* findAt(Vec2 point, LayerMask layers) {
        const Collider* hit = physics::raycast(point, layers);
        return hit ? hit->node().get<T>() : nullptr;
    }

private:
    void InitConfig();
    Routine CountTimer();
    void onYes();
    /// False if the game was over already.
    bool end(GameState outcome, const char* soundSuffix);
};

} // namespace nursery
