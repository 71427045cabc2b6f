#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nursery {

/// A started routine and what it waits for.
struct RoutineRun {
    /// A routine ends when its node is deactivated; a timer lasts until its owner is destroyed.
    enum class Kind { Routine, Timer };

    Routine routine;
    Ref<Component> owner;
    Kind kind;
    std::string name;
    Routine::Frame waiting = routine.frame();
    bool realTime = false;
    double due = 0;
    long sinceFrame = 0;
    bool stopped = false;

    bool isRunning() const { return !stopped && owner; }
};

/// Resumes the routines of a run, oldest first. Game code reaches it through `Component`.
class Scheduler {
public:
    RoutineHandle start(Component& owner, RoutineRun::Kind kind, std::string_view name, Routine routine);

    /// Stops an owner's runs of one kind: those of the name, or all without one.
    void stop(const Component& owner, RoutineRun::Kind kind, std::string_view name = {});

    void resumeDue();

private:
    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

} // namespace nursery
