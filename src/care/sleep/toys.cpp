/*
 * Plays the bedroom toys, each through the same round: Select claims a turn and starts the clip
 * and sound, then a timer calls UnSelect, which closes the toy and frees the turn. In the tutorial
 * the toy's own isSelect flag guards the claim, and each finished toy moves the step on;
 * afterwards the scene's shared isLocking flag keeps one toy going at a time. Where the opening
 * has two clips, the completed event of the first starts the second.
 */
#include "care/sleep/toys.h"

#include "care/sleep/sleep_scene.h"
#include "engine/base/dice.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::Sleep {
namespace {

constexpr float playSeconds = 15, musicBoxSeconds = 16;

void play(AudioType sound, bool loop = false) {
    SoundManager::Ins().PlaySound(sound, "Sleep", loop);
}

void advanceTutorial() {
    if (SleepScene::IsTutorial()) SleepScene::Ins->stepManager->NextStep();
}

} // namespace

// The flag is tested and set in one go, so a second tap while the toy plays gets false and Select
// does nothing.
bool ItemToy::takeTurn() {
    if (SleepScene::IsTutorial()) {
        if (std::exchange(isSelect, true)) return false;
        completeStep();
    } else {
        if (std::exchange(SleepScene::Ins->isLocking, true)) return false;
        stopShaking();
    }
    return true;
}

void ItemToy::unselectIn(float seconds) {
    // Drops a pending timer first, so that only the latest request closes the toy.
    cancelInvoke("UnSelect");
    invoke("UnSelect", seconds, [this] { UnSelect(); });
}

void ItemToy::endTurn() {
    advanceTutorial();
    invoke("ResetLock", 1, [] { SleepScene::Ins->isLocking = false; });
}

void ItemBook::onStart() {
    const ItemBookInfo& book = dice::pick(books);
    anim->setSkin(book.skin);
    anim->play(idleName);
    // Fills only as many pages as both lists have: with 4 renderers and 3 pictures, the fourth
    // keeps its sprite.
    for (const auto* pages : {&viewBooks, &viewBooks2})
        for (std::size_t i = 0; i < std::min(pages->size(), book.view.size()); ++i)
            (*pages)[i]->sprite = Sprite::load(book.view[i]);
    shakeNowAndThen(7);
}

void ItemBook::Select() {
    if (!takeTurn()) return;
    animatorBook->setBool("BookOpen", true);
    anim->play(openName);
    play(AudioType::Sleep_BookPlay);
    unselectIn(playSeconds);
}

void ItemBook::UnSelect() {
    endTurn();
    play(AudioType::Sleep_CloseBook);
    animatorBook->setBool("BookOpen", false);
    anim->play(closeName);
}

void ItemMusicBox::onStart() {
    anim->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != openReadyName) return;
        play(AudioType::Sleep_MusicPlay);
        animatorMusic->setBool("MusicOpen", true);
        anim->play(openingName, true);
        // The 16 seconds count from the end of the opening clip, not from the tap.
        unselectIn(musicBoxSeconds);
    });
    anim->play(idleName);
    shakeNowAndThen(7);
}

void ItemMusicBox::Select() {
    if (!takeTurn()) return;
    play(AudioType::Sleep_OpenMusic);
    anim->play(openReadyName);
}

void ItemMusicBox::UnSelect() {
    SleepScene& scene = *SleepScene::Ins;
    // Unlike endTurn, this frees the lock at once. The yawning is stopped before it is started, so
    // that it begins anew.
    scene.isLocking = false;
    scene.StopYawnSleep();
    scene.StartYawnSleep();
    advanceTutorial();
    play(AudioType::Sleep_CloseMusic);
    animatorMusic->setBool("MusicOpen", false);
    anim->play(closeName);
}

void ItemMusic2::onStart() {
    anim->play(idleName, true);
    anim->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != clickName) return;
        anim->play(openName, true);
        // This sound loops, so UnSelect has to stop it explicitly.
        play(AudioType::Sleep_music2_rotate, true);
    });
}

void ItemMusic2::Select() {
    if (!takeTurn()) return;
    play(AudioType::Sleep_music2_click);
    animatorBook->setBool("Music2Open", true);
    anim->play(clickName);
    unselectIn(playSeconds);
}

void ItemMusic2::UnSelect() {
    endTurn();
    SoundManager::Ins().StopSoundLoop();
    anim->play(idleName, true);
    animatorBook->setBool("Music2Open", false);
}

void ItemTurtle::onStart() {
    anim->play(idleName, true);
    anim->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != clickName) return;
        eff->play();
        anim->play(openName, true);
    });
}

void ItemTurtle::Select() {
    if (!takeTurn()) return;
    play(AudioType::Sleep_turtle);
    animatorBook->setBool("TurtleOpen", true);
    viewEff->Show();
    anim->play(clickName);
    unselectIn(playSeconds);
}

void ItemTurtle::UnSelect() {
    endTurn();
    viewEff->Hide();
    eff->stop();
    animatorBook->setBool("TurtleOpen", false);
    anim->play(idleName);
}

} // namespace nursery::Sleep
