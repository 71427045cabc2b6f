/*
 * Runs the dependency check as a job, stores the outcome in an atomic flag and then raises one of
 * two signals. Those who wait come in through `whenSuccessful`, which uses the flag if the check
 * is over and the signal if not.
 */
#include "services/analytics/zandle_check_init_telemo.h"

#include "engine/base/log.h"
#include "engine/online/analytics.h"
#include "engine/scene/world.h"
#include "services/first_copy.h"

namespace nursery {
namespace {

using Status = Analytics::DependencyStatus;

const ResetEachRun reset([] { ZandleCheckInitTelemo::IsInitialized(false); });

Status checkAndFix(Analytics& analytics) {
    // The state is read again after a fix, so the result tells whether the fix worked.
    if (analytics.checkDependencies() == Status::Available) return Status::Available;
    analytics.fixDependencies();
    return analytics.checkDependencies();
}

} // namespace

void ZandleCheckInitTelemo::onCreate() {
    keepFirstCopy(_instance, *this);
}

void ZandleCheckInitTelemo::onStart() {
    CheckInitTelemo();
}

void ZandleCheckInitTelemo::onDestroy() {
    // Dropping the job waits for its end, so the worker cannot use `this` after the component has
    // gone.
    check_.reset();
}

void ZandleCheckInitTelemo::CheckInitTelemo() {
    check_.emplace([this, &analytics = Analytics::current()](const StopToken&) {
        const Status status = checkAndFix(analytics);
        IsInitialized(status == Status::Available);
        if (status == Status::Available) {
            OnInitSuccessful.raise();
        } else {
            OnInitFailed.raise();
            logger::error("Could not resolve all Telemo dependencies: {}", Analytics::nameOf(status));
        }
    });
}

void ZandleCheckInitTelemo::awaitCheck() {
    if (_instance) _instance->check_.reset();
}

Routine ZandleCheckInitTelemo::whenSuccessful(const Component* owner, std::function<void()> action) {
    while (!_instance) co_await seconds(1);
    // A success that falls between this test and `add` is not lost, since the signal tells late
    // subscribers at once. After a failed check `action` does not run.
    if (IsInitialized())
        action();
    else
        _instance->OnInitSuccessful.add(owner, action);
}

void ZandleCheckInitTelemo::stopWaiting(const Component* owner) {
    if (_instance) _instance->OnInitSuccessful.remove(owner);
}

} // namespace nursery
