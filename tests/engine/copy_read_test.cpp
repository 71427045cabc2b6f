#include <gmock/gmock.h>

#include <cmath>

#include "engine/graphics/copy_read.h"

namespace nursery {
namespace {

TEST(CopyRead, IsTheCopyThatEveryWayOfReckoningGivesAndNoneWhereTheyCouldDiffer) {
    struct Case {
        const char* what;
        Vec2 perX, perY;
        std::optional<int> copy;
    };
    const float bound = std::exp2(0.5f - copyBias);
    const std::vector<Case> cases{
        {"at its size", {1, 0}, {0, 1}, 0},
        {"four times larger", {0.25f, 0}, {0, 0.25f}, 0},
        {"a third of its size", {3, 0}, {0, 3}, 1},
        {"a sixth", {6, 0}, {0, 6}, 2},
        {"smaller than the smallest copy", {40, 0}, {0, 40}, 2},
        {"squeezed one way only", {3, 0}, {0, 1}, 1},
        {"at the bound between the first two", {bound, 0}, {0, bound}, std::nullopt},
        {"turned, where the driver's shortcut and the rules part", {2.05f, 2.05f}, {-2.05f, 2.05f}, std::nullopt},
        {"turned a little, well inside a copy", {2.9f, 0.2f}, {-0.2f, 2.9f}, 1},
        {"flattened to nothing", {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(copyRead(c.perX, c.perY, 2, 0.05f), c.copy) << c.what;
}

} // namespace
} // namespace nursery
