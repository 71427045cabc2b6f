/*
 * Runs a mini game's clock, score and ending. onStart calls the virtual Init, where a game calls
 * enter to load its stored limits and then the base Init to start the clock with them. Reaching
 * the target calls Win and running out of time calls GameOver; both pass through end, which lets
 * only the first of them change the state.
 */
#include "play/mini_games/frame/mini_game_base.h"

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {

void MiniGameBase::onStart() {
    SoundManager::Ins().PlayMusicGamePlay(1);
    btnBack->OnPointerClickCallBack_Completed.add(this, &MiniGameBase::OnClickBack);
    Init();
}

void MiniGameBase::enter(Config::GAME_SCENE scene, Config::MINIGAME_TYPE game) {
    Config::minigameType = game;
    if (const auto& analytics = ZandleManager::instance) {
        analytics->LogCurrentScene(lowerCase(nameOf(scene)), lowerCase(node().name));
        analytics->LogMiniGame_Play(nameOf(game));
    }
    InitConfig();
}

// A stored value is taken only if it is present and passes the allowed check; otherwise the
// scene's own stays. Init reads the results, so this has to run before it.
void MiniGameBase::InitConfig() {
    const Config::MINIGAME_TYPE game = Config::minigameType;
    // Earlier versions stored whatever the server sent.
    const int score = Config::GetMinigame_Score(game), time = Config::GetMinigame_Time(game);
    if (Config::CheckHas_Minigame_Score(game) && Config::minigameScores.allows(score)) scoreToWin = score;
    if (Config::CheckHas_Minigame_Time(game) && Config::minigameTimes.allows(time)) durationGame = float(time);
}

void MiniGameBase::Init() {
    // Set before CountTimer starts, since that loop runs only while the game is playing.
    _state = GameState::Playing;
    timer = durationGame;
    UiControl->ShowTime(timer);
    start(CountTimer(), "CountTimer");
    currentScore = 0;
    UiControl->ShowScore(0, scoreToWin);
}

// With durationGame 30, Init shows 30, the next frame shows 29, and 0 comes 29 seconds after that,
// ending the game in the same step. After a win the loop leaves by itself at its next check.
Routine MiniGameBase::CountTimer() {
    co_await nextFrame();
    while (isPlaying()) {
        if (timer > 0) UiControl->ShowTime(--timer);
        if (timer <= 0) co_return GameOver();
        co_await seconds(1);
    }
}

void MiniGameBase::AddScore() {
    UiControl->ShowScore(++currentScore, scoreToWin);
    if (currentScore >= scoreToWin) Win();
}

void MiniGameBase::Win() {
    if (end(GameState::Win, "_Win")) UiControl->ShowWin();
}

void MiniGameBase::GameOver() {
    if (end(GameState::GameOver, "_Lose")) UiControl->ShowGameOver();
}

bool MiniGameBase::end(GameState outcome, const char* soundSuffix) {
    if (!isPlaying()) return false;
    _state = outcome;
    SoundManager::Ins().StopMusic();
    // nameScene and the suffix are joined and parsed as an AudioType, so together they must spell
    // an enumerator.
    play(parseEnum<AudioType>(nameScene + soundSuffix));
    return true;
}

void MiniGameBase::OnClickBack() {
    UiControl->uiQuit->Show({this, &MiniGameBase::onYes}, nullptr);
}

void MiniGameBase::onYes() {
    OnClickYesQuit();
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Menu);
    SoundManager& sound = SoundManager::Ins();
    sound.StopSound();
    sound.StopSoundLoop();
    sound.StopMusic();
}

void MiniGameBase::play(AudioType sound) const {
    SoundManager::Ins().PlaySound(sound, nameScene);
}

bool MiniGameBase::pressedInWorld() {
    return pointer::pressed() && !pointer::isClaimed();
}

} // namespace nursery
