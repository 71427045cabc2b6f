#pragma once

#include <thread>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "services/analytics/zandle_analytics.h"
#include "support/walkthrough.h"

namespace nursery {

/// A walkthrough that can read the analytics file.
class HubWalkthrough : public Walkthrough {
protected:
    /// Whether the game has logged an analytics event.
    bool logged(const std::string& event) {
        // Events queue up until a worker has made the service ready, and play here outruns any worker.
        const auto service = ZandleAnalytics::GetInstance();
        waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return service->isReady();
            },
            "the analytics");
        service->SendAllQueueEvents();
        return files::read(dataFolder::path() / "analytics.jsonl").value_or("").find('"' + event + '"') !=
               std::string::npos;
    }
};

} // namespace nursery
