/*
 * Begins runs of the services on one data folder and lets tests wait for work done on other
 * threads. restart() has to come before startServices(), which builds into the current world.
 */
#include "services/service_run.h"

#include <fstream>

#include "engine/storage/data_folder.h"
#include "scenes/services/service_objects.h"
#include "services/analytics/zandle_analytics.h"
#include "support/frames.h"

namespace nursery {

void ServiceRun::restart() {
    // The old world is destroyed before the new one is made, so two never overlap.
    world.emplace();
    dataFolder::open(folder.path);
}

void ServiceRun::startServices() {
    World::current().persistentRoot().buildChild("Services", addServiceObjects);
}

bool awaitWorkers(const std::function<bool()>& condition) {
    // The limit is in real time, because workers do not keep pace with frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        stepFrames();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool stepUntilAnalyticsAreReady() {
    return awaitWorkers([] { return ZandleAnalytics::GetInstance()->isReady(); });
}

std::vector<std::string> analyticsLines(std::string_view holding) {
    std::vector<std::string> lines;
    // A file that cannot be opened gives an empty list.
    std::ifstream file(Analytics::current().file());
    for (std::string line; std::getline(file, line);)
        if (line.find(holding) != std::string::npos) lines.push_back(line);
    return lines;
}

} // namespace nursery
