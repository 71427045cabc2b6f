/*
 * Keeps the state of the silhouettes on a train and drives it away when they are complete.
 * `CheckWin()` reports the start at once but hands `complete` on to `Move()`, which calls it after
 * two runs across the view and a short arrival. The runs are tweens chained by their callbacks, so
 * killing the one in progress also drops the rest, `complete` included.
 */
#include "play/boards/train_item.h"

#include <algorithm>

#include "engine/base/ranges.h"
#include "foundations/utils/utils.h"
#include "play/room/play_in_site_scene.h"

namespace nursery {

void TrainItemPeace::Init(int pieceId, Sprite icon) {
    id = pieceId;
    render->sprite = std::move(icon);
}

void TrainItemPeace::Complete() {
    isComplete = true;
    render->color = Color::white();
    if (veil) veil->setEnabled(false);
}

void TrainItemPeace::NotComplete() {
    isComplete = false;
    render->color = Color::black();
    if (veil) veil->setEnabled(true);
}

void TrainItem::Init() {
    node().position = platform_;
    effSmoke->setActive(false);
    wheel->setActive(false);
    for (const auto& silhouette : peaces) silhouette->NotComplete();
}

void TrainItem::CheckWin(const Action<>& onStart, Action<> complete) {
    if (!ranges::all_of(peaces, [](const auto& silhouette) { return silhouette->isComplete; })) return;
    onStart();
    PlayInSiteScene::Ins->gameState = GameState::Win;
    Move(std::move(complete));
}

void TrainItem::Move(Action<> complete) {
    effSmoke->setActive(true);
    wheel->setActive(true);
    for (Node* spokes : wheel->children()) {
        spokes->rotation = 0;
        tween::rotate(*spokes, 180, 0.2f).ease(Ease::Linear).loops(Tween::endless, Loop::Incremental);
    }

    // The last leg is relative and speed based: 4 units to the left at 2 units a second take two
    // seconds.
    const auto arrive = [this, complete] {
        comeRound();
        tween::moveX(node(), -4, 2).relative().speedBased().onComplete(this, [this, complete] {
            complete();
            stopWheels();
        });
    };
    runOff().delay(1).onComplete(this, [this, arrive] {
        comeRound();
        runOff().onComplete(this, arrive);
    });
}

// `Stop()` kills only the tweens of the train's own node; the wheels turn by endless tweens on
// their own nodes.
void TrainItem::onDisable() {
    Stop();
    stopWheels();
}

// The run is measured by the view's height, which varies less from screen to screen than its width.
Tween TrainItem::runOff() {
    return tween::moveX(node(), Nuvo::Utils::GetBoundSizeVertical().x - offsetX, 2.5f).speedBased().ease(Ease::Linear);
}

// With view bounds of -5 and 5 and an `offsetX` of 8, a run ends at -13 and the next begins at 8.
void TrainItem::comeRound() {
    node().setWorldPosition({Nuvo::Utils::GetBoundSizeVertical().y + 3, node().worldPosition().y});
}

void TrainItem::stopWheels() {
    for (Node* spokes : wheel->children()) tween::kill(*spokes);
}

} // namespace nursery
