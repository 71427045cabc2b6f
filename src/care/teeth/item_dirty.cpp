/*
 * Fades a dirt spot stroke by stroke in the progress bar's callback, and completes the scene's
 * current step when nothing is left.
 */
#include "care/teeth/item_dirty.h"

#include "care/teeth/brush_teeth_scene.h"
#include "foundations/config/config.h"
#include "foundations/ui/ui_progress_bar.h"

namespace nursery::Teeth {

void ItemDirty::onStart() {
    alpha = 1;
    eff->node().setActive(false);
    render->sprite = Config::isOneYearOld() ? icon1y : icon3y;
}

void ItemDirty::Clean(float amount) {
    if (isComplete) return;
    UIProgressBar::Ins->Show(amount, [this, amount] {
        alpha = std::max(alpha - amount, 0.0f);
        isComplete = alpha == 0;
        if (isComplete) BrushTeethScene::Ins->stepManager->CompleteStep();
        render->color = Color::white().withAlpha(alpha);
    });
    // The foam grows outside the callback; with a limit of 30 it goes 5, 10 and so on up to 35.
    if (maxEmission >= countEff) countEff += 5;
    eff->settings.rate = float(countEff);
}

} // namespace nursery::Teeth
