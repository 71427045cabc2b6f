#pragma once

#include <atomic>

#include "engine/online/remote_config.h"
#include "engine/scene/component.h"

namespace nursery {

/// Stores the mini games' score targets and time limits from the remote configuration, once in a run.
/// The set-up may run on the start-up check's thread; the result is always handled on the main one.
class TelemoManager : public Component {
public:
    static inline Ref<TelemoManager> instance;

    std::atomic<bool> telemoInitialized = false;

    void InitializeTelemo();
    void InitRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(RemoteConfig::FetchOutcome task);
    static void DebugLog(const std::string& log);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Routine checkInitTelemoCoRoutine();
    void storeValues();

    RemoteConfig& remote_ = RemoteConfig::current();
};

} // namespace nursery
