#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nursery::Sleep {

/// The steps of the bedtime routine that code knows by number.
namespace Step {
inline constexpr int opening = -1, pullBlanket = 0, firstFree = 3, toys = 4, rockBed = 5, lastFree = 6, asleep = 7,
                     alarm = 8;
}

/// Counts the steps of the bedtime routine, and shows the hint of each.
class StepManager : public Component {
public:
    std::vector<Ref<Node>> stepsObj;
    int currentStep = Step::opening;
    /// The steps whose hints also show after the tutorial.
    std::vector<int> indexStepHand;
    Ref<Node> currentObjectStep;

    void ShowStep();
    void NextStep() { GoTo(currentStep + 1); }
    /// Jumps to a step, leaving no other step's hint behind.
    void GoTo(int step);
    void CompleteStep(bool isAutoNext);

    void onStart() override { GoTo(Step::opening); }
};

} // namespace nursery::Sleep
