/*
 * Keeps one hint node per step and switches them as the current step changes: for each step during
 * the tutorial, and afterwards only for the steps listed in indexStepHand.
 */
#include "care/sleep/step_manager.h"

#include <algorithm>

#include "care/sleep/sleep_scene.h"
#include "engine/base/ranges.h"

namespace nursery::Sleep {

void StepManager::ShowStep() {
    if (currentStep >= std::ssize(stepsObj)) return;
    const bool isHinted = SleepScene::IsTutorial() || ranges::count(indexStepHand, currentStep) > 0;
    // Step -1 matches no index, so the opening turns every hint off.
    for (int step = 0; step < std::ssize(stepsObj); ++step) stepsObj[step]->setActive(step == currentStep && isHinted);
    if (currentStep >= 0) currentObjectStep = stepsObj[currentStep];
}

void StepManager::GoTo(int step) {
    currentStep = step;
    ShowStep();
}

void StepManager::CompleteStep(bool isAutoNext) {
    if (currentObjectStep) currentObjectStep->setActive(false);
    if (isAutoNext) NextStep();
}

} // namespace nursery::Sleep
