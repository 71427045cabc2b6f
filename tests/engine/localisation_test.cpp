/*
 * Checks that shown text follows the chosen language and that the choice outlives a World. The
 * fixture writes a content folder holding one term in English and Vietnamese, and opens it in
 * place of the usual content. What is open is shared by the whole process, so the fixture also has
 * to put the usual content back.
 */
#include "engine/text/localisation.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "engine/storage/settings.h"
#include "engine/text/text.h"

namespace nursery {
namespace {

class Localisation : public testing::Test {
protected:
    Localisation() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "index.json") << R"([{"kind": "record", "path": "Localisation/Terms",
            "value": {"Milk": {"en": "Milk!", "vi": "Sữa!"}}}])";
        content::open(folder);
    }

    ~Localisation() override {
        // The usual content is reopened before the folder goes, so that later tests are not left
        // with a deleted one.
        content::open(content::locate());
        std::filesystem::remove_all(folder);
    }

    const std::filesystem::path folder = testing::TempDir() + "nursery-terms-" + std::to_string(getpid());
};

TEST_F(Localisation, ATextFollowsTheLanguageAndFallsBackToEnglish) {
    World world;
    const Text& text = world.persistentRoot().addChild("label").add<Text>();
    text.node().add<LocalisedText>("Milk");
    EXPECT_EQ(text.text, "Milk!");
    localisation::setLanguage("vi");
    EXPECT_EQ(text.text, "Sữa!");
    // The term has no "th", so English shows and no fault is recorded. An unknown term comes back
    // as its own key, with a fault.
    localisation::setLanguage("th");
    EXPECT_EQ(text.text, "Milk!");

    EXPECT_THAT(faults::all(), testing::IsEmpty());
    EXPECT_EQ(localisation::translate("Juice"), "Juice");
    EXPECT_THAT(faults::all(), testing::SizeIs(1));
}

TEST_F(Localisation, TheLanguageOutlastsARestart) {
    for (const char* expected : {"en", "vi"}) {
        World world;
        // The folder is new for each test, so the first round finds no settings and expects "en".
        // The second reads back "vi".
        settings::load(folder / "settings");
        EXPECT_EQ(localisation::language(), expected);
        localisation::setLanguage("vi");
    }
}

} // namespace
} // namespace nursery
