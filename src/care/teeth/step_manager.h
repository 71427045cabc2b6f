#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// On each tool of the tooth-brushing scene: draws the eye to it while it is its turn.
class StepItem : public Component {
public:
    int idItem = 0;
    /// Pulses up to `scale`.
    bool isScale = false;
    Vec2 scale{1.2f};

    void OnNextStep();
    void OnCompleteStep();

    void onCreate() override;

private:
    Vec2 scaleStart{1};
};

namespace Teeth {

struct StepInfo {
    Ref<StepItem> item;
    bool isComplete = false;
};

/// The order in which the tools are used.
class StepManager : public Component {
public:
    std::vector<StepInfo> steps;
    int currentStep = 0;
    Action<> onStepCompleteAll, onStepComplete, onNextStep;

    /// Whether it is this tool's turn.
    bool CheckStep(int id) const;
    void CompleteStep();
    void NextStep();

    void onStart() override { announceStep(); }

private:
    bool hasStep() const { return currentStep < std::ssize(steps); }
    void announceStep();
};

} // namespace Teeth
} // namespace nursery
