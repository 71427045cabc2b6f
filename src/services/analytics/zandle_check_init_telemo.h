#pragma once

#include <atomic>
#include <optional>

#include "engine/base/job.h"
#include "engine/base/once_signal.h"
#include "engine/scene/component.h"

namespace nursery {

/// The start-up check that analytics and the remote configuration wait for. It ends on a worker thread.
class ZandleCheckInitTelemo : public Component {
public:
    /// One of the two is raised, on the worker thread; whoever subscribes later is told at once.
    OnceSignal OnInitSuccessful, OnInitFailed;

    static Ref<ZandleCheckInitTelemo> GetInstance() { return _instance; }
    static bool IsInitialized() { return _isInitialized; }
    static void IsInitialized(bool value) { _isInitialized = value; }

    /// Waits for the check to exist, then has `action` run once it has succeeded, on whichever thread comes last.
    static Routine whenSuccessful(const Component* owner, std::function<void()> action);
    /// An owner calls this before it goes.
    static void stopWaiting(const Component* owner);

    void CheckInitTelemo();
    /// Returns once a check that has begun is over.
    static void awaitCheck();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static inline Ref<ZandleCheckInitTelemo> _instance;
    static inline std::atomic<bool> _isInitialized = false;

    std::optional<Job<void>> check_;
};

} // namespace nursery
