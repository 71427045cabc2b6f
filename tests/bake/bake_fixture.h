#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/content.h"

namespace nursery {

/// Runs the bake on a temporary assets folder.
class Bake : public testing::Test {
protected:
    /// What a command printed, and whether it succeeded.
    struct Output {
        bool ok;
        std::string text;
    };

    void SetUp() override;
    void TearDown() override;

    static Output run(const std::string& command);
    static std::string svg(const std::string& body);

    void write(const std::string& name, const std::string& text) const;
    Output bake(const std::string& output = "content") const;

    /// Bakes, expects success, opens the content and returns what the bake printed.
    std::string bakeAndOpen() const;

    std::filesystem::path root;
};

} // namespace nursery
