/*
 * Ends a scene once, by the finish button, the way back or a timer. These routes meet in
 * BeginLeaving, whose flag lets the first caller pass and turns later ones away, so a pending
 * timer needs no cancelling. Leaving writes the optional flag, hides the views and loads the
 * feeding scene after a short wait.
 */
#include "feeding/finish/finish_flow.h"

#include "foundations/loading/game_scene_manager.h"

namespace nursery {

FinishFlow::FinishFlow(Setup setup) : setup_(std::move(setup)) {
    setup_.finishedBtn->OnPointerClickCallBack_Completed.add(this, &FinishFlow::TouchFinished);
}

void FinishFlow::ShowFinishedBtn(Action<> whenShown) {
    if (isLeaving_) return;
    auto& view = setup_.finishedBtn->node().require<ZLUIView>();
    // Drops the handler of an earlier call; otherwise showing the button twice would run both.
    view.ShowBehavior.onCallback_Completed.remove(this);
    view.ShowBehavior.onCallback_Completed.add(this, [this, whenShown = std::move(whenShown)] {
        whenShown();
        SetFinishedBtn_Animation();
    });
    view.ShowView();
}

void FinishFlow::SetFinishedBtn_Animation() {
    // An active pulse means the timer has been started already, and a second one is not wanted.
    if (isLeaving_ || pulse_.isActive()) return;
    pulse_ = tween::scale(setup_.finishedBtn->node(), 0.1f, 0.5f)
                 .relative()
                 .ease(Ease::Linear)
                 .loops(Tween::endless, Loop::Yoyo);
    start(Auto_TouchFinished());
}

Routine FinishFlow::Auto_TouchFinished() {
    co_await seconds(setup_.autoFinishSeconds);
    TouchFinished();
}

void FinishFlow::TouchFinished() {
    if (!BeginLeaving()) return;
    setup_.finishedBtn->SetInteractable(false);
    setup_.backBtn->SetInteractable(false);
    returnToFeeding(true);
}

void FinishFlow::TouchBack() {
    if (BeginLeaving()) returnToFeeding(false);
}

bool FinishFlow::BeginLeaving() {
    pulse_.kill();
    // The exchange yields the old value: false on the first call, so the result is true, and true
    // on later ones.
    return !std::exchange(isLeaving_, true);
}

void FinishFlow::returnToFeeding(bool isFinished) {
    if (setup_.finishedFlag) *setup_.finishedFlag = isFinished;
    if (Node& button = setup_.finishedBtn->node(); button.isActive()) button.require<ZLUIView>().HideView();
    for (const Ref<ZLUIView>& view : setup_.listViews) view->HideView();
    start(HideViewFinshed());
}

Routine FinishFlow::HideViewFinshed() {
    co_await seconds(0.6f);
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Eat2);
}

} // namespace nursery
