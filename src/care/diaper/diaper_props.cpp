/*
 * Passes the diaper change from prop to prop, each starting the next when a fade, clip or touch
 * allows it. The diaper opens the bin and drops in; the closed bin fades out and shows the wipe;
 * the wipe cleans, calls the bin back and sends for the powder; the powder hides, slides the tray
 * off and opens the choice of diapers. On the way the props report steps 2 to 8 to `DiaperScene`,
 * the even ones through `finishStep`.
 */
#include "care/diaper/diaper_props.h"

#include "care/diaper/diaper_scene.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/utils/utils.h"

namespace nursery::Diaper {
namespace {

using Nuvo::UtilsExtension::StartDelayMethod;

constexpr float fadeSeconds = 1;

/// The child has done what the guide showed.
void finishStep(int step) {
    DiaperScene::Ins->PlayAnimIntStep(step);
    DiaperScene::Ins->PlayAnimIdle();
}

void offerDiapers() {
    DiaperScene::Ins->UiItemGroup->ShowItemGroup();
    SoundManager::Ins().PlaySound(AudioType::Diaper_Complete);
}

} // namespace

void ItemDiaperBase::Show(Action<> onComplete) {
    node().setActive(true);
    FadeIn().onComplete(this, [this, onComplete] {
        isInit = true;
        onComplete();
    });
}

void ItemDiaperBase::Hide(Action<> onComplete, float delay) {
    // The callback runs while the node is still active; the node is switched off right after it.
    Fade().delay(delay).onComplete(this, [this, onComplete] {
        onComplete();
        node().setActive(false);
    });
}

Tween ItemDiaperBase::Fade() {
    tween::kill(*render);
    render->color.a = 1;
    return tween::fade(*render, 0, fadeSeconds);
}

Tween ItemDiaperBase::FadeIn() {
    tween::kill(*render); // A quick child needs the bin back before it has left.
    render->color = {1, 1, 1, 0};
    return tween::fade(*render, 1, fadeSeconds);
}

void ItemDiaperBase::Retire() {
    canMove = false;
    node().require<Collider>().setEnabled(false);
}

void ItemTrash::onStart() {
    render->completed.add(this, &ItemTrash::AnimationEnded);
}

void ItemTrash::Trash() {
    if (!std::exchange(isTrash, true)) render->play(animOpening);
}

void ItemTrash::Close(float delay) {
    if (std::exchange(isClose, true)) return;
    cancelInvoke("IClose");
    invoke("IClose", delay, [this] { IClose(); });
}

void ItemTrash::IClose() {
    SoundManager::Ins().PlaySoundOneTime(AudioType::Diaper_Silent_Empty);
    render->play(animClosing);
}

void ItemTrash::AnimationEnded(TrackEntry& entry) {
    if (entry.name == animOpening) {
        // If `Close` has been called before the opening clip ends, the open clip is skipped and
        // the closing one follows after its delay.
        if (!isClose) render->play(animOpened);
    } else if (entry.name == animClosing) {
        render->play(animIdleClose);
    } else if (entry.name == animIdleClose) {
        // Clearing both flags lets the bin open again for the wipe.
        isTrash = isClose = false;
        Hide();
        paper->Show();
    }
}

void ItemDiaper::Select() {
    if (!std::exchange(isSelect, true)) trash->Trash();
}

void ItemDiaper::onTriggerEnter(Collider& other) {
    // The name is tested first, so touching other things does not use up `isTrigger`.
    if (other.node().name != "Trash" || std::exchange(isTrigger, true)) return;
    // Ends the carrying first, or the finger would keep overriding the move into the bin.
    Retire();
    finishStep(2);
    trash->Close(0.4f);
    tween::move(node(), trash->pos->worldPosition(), 0.5f);
    tween::scale(node(), 0, 0.5f);
}

void ItemPaper::onStart() {
    render->node().setActive(true);
    render->completed.add(this, &ItemPaper::AnimationEnded);
    DiaperScene::Ins->PlayAnimIntStep(3);
}

void ItemPaper::AnimationEnded(TrackEntry& entry) {
    if (entry.name != animUse) return;
    render->play(animIdle);
    SpriteRenderer->setEnabled(true);
    finishStep(4);
    StartDelayMethod(*this, 0.4f, [] { DiaperScene::Ins->PlayAnimIntStep(5); });
}

void ItemPaper::onTriggerEnter(Collider& other) {
    if (other.node().name != "Diaper") return;
    // The bin shows the wipe again when it next closes, and it must not wipe a second time.
    Retire();
    SpriteRenderer->setEnabled(false);
    finishStep(6);
    anim->setTrigger("paper");
    render->node().setActive(false);
    node().setActive(false);
    paper->Fade();
    SoundManager::Ins().PlaySoundOneTime(AudioType::Diaper_Paper);
    // Runs once the bin has faded in. The bin begins to close after 1 s, and the powder is ready
    // after about 3 s: a wait of 2 s and a fade of 1 s.
    const auto throwAway = [this] {
        trash->Trash();
        trash->Close(1);
        chalk->Show();
    };
    trash->Show({this, throwAway});
}

void ItemChalk::Show(Action<> onComplete) {
    node().setActive(true);
    render->setEnabled(false);
    StartDelayMethod(*this, 2, [this, onComplete] {
        render->setEnabled(true);
        FadeIn().onComplete(this, [this, onComplete] {
            onComplete();
            DiaperScene::Ins->PlayAnimIntStep(7);
            isInit = true;
        });
    });
}

void ItemChalk::Select() {
    // A press before the powder is ready leaves `isSelect` unset, so a later press still works.
    if (!isInit || std::exchange(isSelect, true)) return;
    anim->setTrigger("chalk");
    start(IUse());
}

// The choice opens after about 3.8 s: waits of 0.3 and 2 s, the 1 s fade and the tray's 0.5 s
// slide.
Routine ItemChalk::IUse() {
    finishStep(8);
    co_await seconds(0.3f);
    eff->restart();
    SoundManager::Ins().PlaySound(AudioType::Diaper_Chalk);
    render->play(animUse);
    co_await seconds(2);
    DiaperScene::Ins->PlayAnimIdle();
    render->play(animIdle);
    Hide({this, [this] { tween::moveX(*parentItem, -9.48f, 0.5f).onComplete(this, [] { offerDiapers(); }); }});
}

} // namespace nursery::Diaper
