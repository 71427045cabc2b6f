/*
 * Prepares a data folder that is damaged in one particular way, plays at random from several
 * scenes on it and expects no problems. Two of the tests first play on a sound folder, to obtain
 * settings as the game itself writes them.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/storage/files.h"
#include "playtest/soak.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;

/// Random play on a data folder that something is wrong with.
class BadDataFolder : public testing::Test {
protected:
    /// From start-up, and in the scenes that keep something of their own.
    void expectPlayToGoOn(const fs::path& dataFolder) {
        for (const char* scene : {"", "Menu", "Eat2", "Wear", "WearSleep", "Sleep", "PlayOutSide", "MiniGame2"}) {
            const PlaytestOptions options{.scene = scene, .engine{.dataFolder = dataFolder}};
            EXPECT_THAT(soak(options, 60).problems, testing::IsEmpty()) << "from " << scene;
        }
    }

    // GoogleTest builds a new fixture for each test, so none starts with the files that another
    // left behind.
    TemporaryFolder folder;
};

TEST_F(BadDataFolder, ThatCannotBeWritten) {
    // Unlike a folder without permissions, a file in its place stops root too.
    ASSERT_TRUE(files::write(folder.path / "file", "not a folder"));
    expectPlayToGoOn(folder.path / "file");
}

TEST_F(BadDataFolder, ThatIsFullKeepsWhatItHeld) {
    expectPlayToGoOn(folder.path);
    // This is what the healthy round stored. The full disk lasts only for the block below, and the
    // file must hold the same bytes afterwards, neither emptied nor cut short.
    const auto saved = files::read(folder.path / "settings.txt");
    ASSERT_TRUE(saved);
    {
        const FullDisk full;
        expectPlayToGoOn(folder.path);
    }
    EXPECT_EQ(files::read(folder.path / "settings.txt"), saved);
}

TEST_F(BadDataFolder, WhoseFilesAreRubbishOrFolders) {
    // The paths that end in "in the way" put a folder where a file of the parent's name would go,
    // so opening that name as a file fails.
    for (const char* file : {"settings.txt", "settings.txt.draft/in the way", "analytics.jsonl/in the way",
                             "DrawClothes", "CrossPromotionAnim/CrossPromotion/moregames.json"})
        ASSERT_TRUE(files::write(folder.path / file, "[{\"\xff\xfe rubbish"));
    expectPlayToGoOn(folder.path);
}

TEST_F(BadDataFolder, WhoseSettingsHoldValuesThatTheGameNeverStores) {
    expectPlayToGoOn(folder.path);
    const std::string saved = files::read(folder.path / "settings.txt").value();
    for (const auto& [whole, text] : {std::pair{"2147483647", "rubbish"}, {"-7", ""}}) {
        // Settings are lines of type, name and value, and only the value is replaced: "int coins
        // 5" becomes "int coins 2147483647". The pattern starts with a line break, so the file's
        // first line is left as it is. The largest 32-bit int overflows if anything is added to
        // it.
        std::string wrong = std::regex_replace(saved, std::regex(R"(\n(int \S+) \S*)"), std::string("\n$1 ") + whole);
        wrong = std::regex_replace(wrong, std::regex(R"(\n(text \S+) \S*)"), std::string("\n$1 ") + text);
        wrong = std::regex_replace(wrong, std::regex(R"(\n(float \S+) \S*)"), "\n$1 nan");
        ASSERT_TRUE(files::write(folder.path / "settings.txt", wrong));
        expectPlayToGoOn(folder.path);
        // The lines still have their proper form, so odd values alone must not get the file set
        // aside as unreadable.
        EXPECT_FALSE(files::exists(folder.path / "settings.txt.unreadable"));
    }
}

} // namespace
} // namespace nursery
