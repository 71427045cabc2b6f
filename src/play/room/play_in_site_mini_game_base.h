#pragma once

#include "engine/particles/particle_system.h"
#include "engine/skeleton/animator.h"

namespace nursery {
class PlayInSiteScene;
}

namespace nursery::Nuvo {

/// A board game of the play room. Its node is active from `StartGame` to the end of its closing animation.
class PlayInSiteMiniGameBase : public Component {
public:
    /// The id of the toy that opens it.
    int idGame = 0;
    /// Called once, when the board has closed.
    Action<> onWinComplete;
    Ref<ParticleSystem> effWin;
    Ref<Animator> anim;

    virtual void OffTutorial() {}
    virtual void StartGame();
    virtual void EndGame(bool isWin);
    /// Celebrates a win, and then starts the closing animation.
    virtual Routine Win(bool isWin);
    /// The closing animation's last event.
    void OnEventEndGame();

protected:
    static PlayInSiteScene& room();
    static bool isPlaying();
    /// The room counts as won, confetti flies and the baby claps.
    void celebrate();
    virtual void startClosing() { anim->setTrigger("win"); }
};

} // namespace nursery::Nuvo
