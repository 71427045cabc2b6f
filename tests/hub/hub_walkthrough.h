#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "services/analytics/zandle_analytics.h"
#include "support/walkthrough.h"

namespace nursery {

/// A walkthrough that can read the analytics file.
class HubWalkthrough : public Walkthrough {
protected:
    /// Whether the game has logged an analytics event.
    static bool logged(const std::string& event) {
        ZandleAnalytics::GetInstance()->SendAllQueueEvents();
        return files::read(dataFolder::path() / "analytics.jsonl").value_or("").find('"' + event + '"') !=
               std::string::npos;
    }
};

} // namespace nursery
