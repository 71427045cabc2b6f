/*
 * Plays every scene for 3 seconds on a content folder whose rigs all end in mid-JSON, and expects
 * a fault that names one of them.
 */
#include <gmock/gmock.h>

#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"
#include "playtest/playtest.h"
#include "support/temporary_folder.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;

TEST(DamagedContent, RigsThatAreCutShortAreNamedAndCrashNoScene) {
    const TemporaryFolder damaged;
    // The rest of the content is linked rather than copied. The rigs folder must not be linked,
    // because the writes below would then go through the link and overwrite the real rigs.
    for (const auto& entry : fs::directory_iterator(content::locate()))
        if (entry.path().filename() != "rigs") fs::create_symlink(entry, damaged.path / entry.path().filename());
    for (const auto& rig : fs::directory_iterator(content::locate() / "rigs"))
        ASSERT_TRUE(files::write(damaged.path / "rigs" / rig.path().filename(), R"({"bones": {)"));

    Playtest game({.prepare = [&] { content::open(damaged.path); }});
    for (const std::string& scene : Catalogue::current().sceneNames()) {
        scenes::load(scene);
        game.wait(3);
    }
    EXPECT_THAT(faults::all(), testing::Contains(testing::HasSubstr("baby.rig.json")));
}

} // namespace
} // namespace nursery
