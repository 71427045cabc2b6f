#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nursery {

/// Once in a run, fetches the files of the promoted games if the server has a newer version of them.
class DownloadZipResource : public Component {
public:
    /// The settings key of the version of the unpacked files.
    static constexpr const char* versionKey = "crossPromotionVersion";
    static inline Ref<DownloadZipResource> instance;

    std::string linkResource, linkVersion;
    int currentVersion = 1;

    void DownloadZipFile();
    bool isBusy() const { return download_.isRunning(); }

    void onCreate() override;
    void onStart() override;

private:
    Routine DownloadZip();

    RoutineHandle download_;
};

} // namespace nursery
