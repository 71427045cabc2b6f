/*
 * Walks through the steps in list order. Completing one marks it, resets its item, tells the scene
 * to put the tool down and then announces the next; past the end it reports the whole list done.
 */
#include "care/teeth/step_manager.h"

#include "care/teeth/brush_teeth_scene.h"
#include "engine/tween/tween.h"

namespace nursery {

void StepItem::onCreate() {
    scaleStart = node().scale;
}

void StepItem::OnNextStep() {
    if (isScale) tween::scale(node(), scale, 0.4f).ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
    Teeth::BrushTeethScene& scene = *Teeth::BrushTeethScene::Ins;
    if (!scene.isTut) return;
    // The tutorial ends, and is stored as ended, when the towel's turn begins, not when the wiping
    // is done.
    if (idItem == Teeth::ToolId::towel) {
        scene.showHand("HandFace");
        scene.isTut = false;
        scene.EndTutorial();
    } else if (idItem == Teeth::ToolId::cup) {
        scene.showHand("CupMove");
    }
}

void StepItem::OnCompleteStep() {
    // The pulse is endless, so it is killed before the scale is restored, or it would go on
    // changing it.
    tween::kill(node());
    node().scale = scaleStart;
}

namespace Teeth {

bool StepManager::CheckStep(int id) const {
    if (!hasStep()) return false;
    const StepInfo& step = steps[currentStep];
    return step.item && step.item->idItem == id && !step.isComplete;
}

void StepManager::CompleteStep() {
    if (!hasStep()) return;
    steps[currentStep].isComplete = true;
    steps[currentStep].item->OnCompleteStep();
    onStepComplete();
    NextStep();
}

void StepManager::NextStep() {
    if (hasStep()) {
        ++currentStep;
        announceStep();
        onNextStep();
    }
    if (!hasStep()) onStepCompleteAll();
}

void StepManager::announceStep() {
    if (hasStep() && steps[currentStep].item) steps[currentStep].item->OnNextStep();
}

} // namespace Teeth
} // namespace nursery
