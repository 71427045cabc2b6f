#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "services/test_server.h"
#include "support/temporary_folder.h"

namespace nursery {

/// Runs of the services alone, one after another on one data folder, beside a server.
class ServiceRun : public testing::Test {
protected:
    ServiceRun() { restart(); }

    /// Ends the run and begins another, in which nothing has started yet.
    void restart();
    static void startServices();

    TestServer server;
    TemporaryFolder folder;
    std::optional<World> world;
};

/// Steps frames, giving other threads time, until the condition holds; false when it never does.
[[nodiscard]] bool awaitWorkers(const std::function<bool()>& condition);
[[nodiscard]] bool stepUntilAnalyticsAreReady();

/// The lines of the run's analytics file that hold a text.
std::vector<std::string> analyticsLines(std::string_view holding);

} // namespace nursery
