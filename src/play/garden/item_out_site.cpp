/*
 * Leads an attraction from a set of empty spots to a finished toy that can be selected. Spots are
 * addressed by piece id until the finished look replaces them; after that `Select()` and
 * `UnSelect()` switch between the idle and active animations and their sounds. `isSelect` holds
 * off repeated selection in the basic attraction, while the variant with balls and a baby restarts
 * on each call and cycles through its stages.
 */
#include "play/garden/item_out_site.h"

#include "engine/scene/node.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {
namespace {

struct Stage {
    const char *balls, *baby;
};

constexpr Stage stages[] = {
    {"nhabong", "8.outdoor/nhabong"}, {"nhabong1", "8.outdoor/nhabong_1"}, {"nhabong2", "8.outdoor/nhabong_2"}};

} // namespace

void ItemOutSite::onStart() {
    // The colliders stay off until `SetItemOutSite_Enable(true)` is called.
    SetItemOutSite_Enable(false);
    for (const auto& part : listItemColors) part->color = Color::white().withAlpha(0);
    for (const auto& part : listItemObjs) part->setActive(false);
    InitListItemFragmentTargets();
}

void ItemOutSite::SetItemOutSite_Enable(bool enable) {
    for (const auto& collider : listCollier2D_Items) collider->setEnabled(enable);
}

void ItemOutSite::InitListItemFragmentTargets() {
    for (const auto& target : listItemFragmentTargets) target->InitFragmentTarget();
}

void ItemOutSite::ShowFragmentTarget(int id) {
    for (const auto& target : listItemFragmentTargets)
        if (target->idFragment == id) target->ShowAnimation();
}

void ItemOutSite::ShowFragmentTargetFinsihed(int id) {
    for (const auto& target : listItemFragmentTargets)
        if (target->idFragment == id) target->ShowFinished();
}

void ItemOutSite::SetStepFragment_Finished() {
    start(takeFinishedLook());
}

// For two seconds the spots keep showing their finished parts; then the whole attraction takes
// their place.
Routine ItemOutSite::takeFinishedLook() {
    co_await seconds(2);
    for (const auto& part : listItemColors) part->color = Color::white();
    for (const auto& part : listItemObjs) part->setActive(true);
    for (const auto& target : listItemFragmentTargets) target->node().setActive(false);
}

void ItemOutSite::Select() {
    if (isSelect) return;
    startSound();
    isSelect = true;
    animIdle->node().setActive(false);
    animActive->node().setActive(true);
    animActive->play(active, isLoop);
    InitAnim();
    onSelectStart();
}

void ItemOutSite::InitAnim() {
    // The flag allows one listener however often the attraction is selected. A looping one gets
    // none and stays selected until `UnSelect()`; any other can be selected again when its clip
    // completes.
    if (std::exchange(isInit, true) || isLoop) return;
    animActive->completed.add(this, [this](TrackEntry&) { isSelect = false; });
}

void ItemOutSite::UnSelect() {
    stopSounds();
    isSelect = false;
    animIdle->node().setActive(true);
    animActive->node().setActive(false);
    animIdle->play(idle, isLoop);
    onUnSelect();
}

void ItemOutSite::startSound() const {
    // A loop left by an earlier selection would otherwise play on under the new sound.
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().PlaySound(audioType, {}, isLoop);
}

void ItemOutSite::stopSounds() {
    SoundManager::Ins().StopSound();
    SoundManager::Ins().StopSoundLoop();
}

void ItemOutSite_NhaBong::Select() {
    startSound();
    isSelect = true;
    animBong->node().setActive(true);
    animBaby->node().setActive(true);
    // A tap selects at its press and again at its release, and must leave one listener.
    animBaby->completed.remove(this);
    animBaby->completed.add(this, &ItemOutSite_NhaBong::AnimBaby_Completed);
    // No blending, so a restart jumps straight to the first stage.
    animBong->play(stages[0].balls).mixDuration = 0;
    animBaby->play(stages[0].baby).mixDuration = 0;
    onSelectStart();
}

// The baby's clip sets the pace for both animations: its name gives the stage, and the next
// follows. From index 2, (2 + 1) % 3 leads back to 0. A clip that is not in the table changes
// nothing.
void ItemOutSite_NhaBong::AnimBaby_Completed(TrackEntry& entry) {
    for (std::size_t i = 0; i < std::size(stages); ++i) {
        if (entry.name != stages[i].baby) continue;
        const Stage& next = stages[(i + 1) % std::size(stages)];
        animBong->play(next.balls);
        animBaby->play(next.baby);
        return;
    }
}

void ItemOutSite_NhaBong::UnSelect() {
    // Removed first, so that a clip ending now cannot start another stage.
    animBaby->completed.remove(this);
    stopSounds();
    animBong->play("idle", true);
    animBaby->node().setActive(false);
    isSelect = false;
    onUnSelect();
}

} // namespace nursery
