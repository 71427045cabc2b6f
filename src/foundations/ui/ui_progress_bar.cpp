/*
 * Drives one image's fill, by adding to it or by moving it to a target, and shows the view on
 * first use. Filling up through the adding forms hides the bar and runs `onComplete`. `Show222`
 * only hides it.
 */
#include "foundations/ui/ui_progress_bar.h"

#include "engine/tween/tween.h"

namespace nursery {
namespace {

/// Fractions that should add up to 1 can fall just short of it.
constexpr float full = 0.9999f;

Tween fillTo(Image& image, float amount) {
    return tween::field(image, image.fillAmount, std::min(amount, 1.0f), 0.2f).ease(Ease::Linear);
}

} // namespace

void UIProgressBar::Show(Action<> whenFull) {
    isFinished = false;
    if (isShow) return;
    // Without a new action the previous one stays in force.
    if (whenFull) onComplete = std::move(whenFull);
    isShow = true;
    tween::kill(*imgProgressBar);
    imgProgressBar->fillAmount = 0;
    view->ShowView();
}

void UIProgressBar::Show(float progress, const Action<>& onChange) {
    if (!isShow) Show();
    if (tween::isTweening(*imgProgressBar)) return;
    onChange();
    fillTo(*imgProgressBar, imgProgressBar->fillAmount + progress).onComplete(this, [this] {
        if (imgProgressBar->fillAmount >= full) Complete();
    });
}

void UIProgressBar::Show(float progress) {
    if (!isShow) Show();
    imgProgressBar->fillAmount = glm::clamp(imgProgressBar->fillAmount + progress, 0.0f, 1.0f);
    // The limit is lower than for the animated fill: three steps of 0.33 reach 0.99 and count as
    // full.
    if (imgProgressBar->fillAmount >= 0.97f) Complete();
}

void UIProgressBar::Show222(float progress, const Action<>& onChange) {
    if (isFinished) return;
    if (!isShow) Show();
    // Set after `Show`, which clears it.
    isFinished = progress >= 1;
    tween::kill(*imgProgressBar);
    onChange();
    fillTo(*imgProgressBar, progress).onComplete(this, [this] {
        if (imgProgressBar->fillAmount >= full) Hide();
    });
}

void UIProgressBar::Hide() {
    isShow = false;
    view->HideView();
}

void UIProgressBar::Hide222() {
    if (isShow) Hide();
}

void UIProgressBar::Complete() {
    // Hidden first, so that `onComplete` can show the bar again: `Show` returns early while
    // `isShow` is true.
    Hide();
    onComplete();
}

} // namespace nursery
