/*
 * Puts stored data through restarts, kills, a full disk and competing programs, using real files
 * in temporary folders. In the fixture, replacing the world and opening the same folder again
 * stands for the end of one run and the start of the next. Some tests plant files between two
 * runs, some fork a second process, and one uses the replaced rename to act after a draft is
 * written but before it is moved.
 */
#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/online/deployment.h"
#include "engine/online/device.h"
#include "engine/scene/world.h"
#include "engine/storage/archive.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/loaded_library.h"
#include "support/temporary_folder.h"

namespace nursery {
namespace {

/// When set, the next rename on this thread first runs it with the name that is to be moved.
thread_local std::function<void(const char* from)> beforeRename;

} // namespace
} // namespace nursery

// Being defined in the test program, it is found by the dynamic linker ahead of the C library's
// rename, which dlsym then returns as the next definition.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    // The hook is taken out before it runs, so a rename made by the hook, or by a process it
    // forks, goes straight through instead of calling it again.
    if (const auto hook = std::exchange(nursery::beforeRename, nullptr)) hook(from);
    return next(from, to);
}

namespace nursery {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    Storage() { restart(); }

    void restart() {
        // Emplacing destroys the old world before it builds the new one, so whatever the old run
        // writes on its way out is there when the folder is opened again.
        world.emplace();
        dataFolder::open(folder.path);
    }

    /// The names in the data folder.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path)) names.push_back(entry.path().filename());
        return names;
    }

    // Declared before the world and so destroyed after it: an ending world still has its folder to
    // write to.
    TemporaryFolder folder;
    const std::filesystem::path settingsFile = folder.path / "settings.txt";
    std::optional<World> world;
};

TEST_F(Storage, AnyValueOutlivesTheRun) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += char(byte);
    // The value contains a line that reads "end", like the closing line of the settings file, so
    // it comes back whole only if line breaks are escaped.
    settings::setString(everyByte, everyByte + "\nend\n");
    settings::setString("", "");
    settings::setInt("whole", INT_MIN);
    settings::setFloat("real", -0.1f);
    settings::setFloat("huge", INFINITY);
    const std::string id = device::id();

    restart();
    EXPECT_EQ(settings::getString(everyByte), everyByte + "\nend\n");
    EXPECT_EQ(settings::getString("", "absent"), "");
    EXPECT_EQ(settings::getInt("whole"), INT_MIN);
    EXPECT_EQ(settings::getFloat("real"), -0.1f);
    EXPECT_EQ(settings::getFloat("huge"), INFINITY);
    // A value stored under another type counts as absent and gives the fallback.
    EXPECT_EQ(settings::getInt("real", 7), 7);
    EXPECT_EQ(device::id(), id);

    world.emplace();
    EXPECT_FALSE(settings::has("whole"));
    EXPECT_NE(device::id(), id);
}

TEST_F(Storage, SavesDuringPlayReachTheFileAndNeverOvertakeALaterOne) {
    // The line break belongs to the search, or 5 would be found in "int a 50".
    const auto fileHolds = [this](int value) {
        return files::read(settingsFile).value_or("").find("int a " + std::to_string(value) + "\n") !=
               std::string::npos;
    };
    const auto saveSoon = [](int value) {
        settings::setInt("a", value);
        settings::saveSoon();
        stepFrames();
    };
    const auto reachesTheFile = [&](int value) {
        for (int tries = 0; tries < 60000 && !fileHolds(value); ++tries) {
            stepFrames();
            ::usleep(1000);
        }
        return fileHolds(value);
    };
    settings::setInt("a", -1);
    EXPECT_TRUE(reachesTheFile(-1)) << "a change that nobody saves";
    for (int value = 0; value <= 50; ++value) saveSoon(value);
    EXPECT_TRUE(reachesTheFile(50));

    saveSoon(51);
    // The save requested for 51 may still be under way here. The direct save of 52 has to win,
    // even once the world has ended.
    settings::setInt("a", 52);
    EXPECT_TRUE(settings::save());
    world.reset();
    EXPECT_TRUE(fileHolds(52));
}

TEST_F(Storage, UnreadableSettingsAreSetAside) {
    // In turn: nothing, junk, a missing end line, a number that is none, and a broken escape. The
    // last three also hold a good "int a 1", which must not be taken over, as a file counts whole
    // or not at all.
    for (const std::string text :
         {"", "\xff\xfe junk", "nursery settings 1\nint a 1\n", "nursery settings 1\nint a 1\nint b x\nend\n",
          "nursery settings 1\nint a 1\ntext b %4\nend\n"}) {
        // The world goes first, or its own last save could replace the planted text.
        world.reset();
        ASSERT_TRUE(files::write(settingsFile, text));
        restart();
        EXPECT_FALSE(settings::has("a")) << text;
        EXPECT_EQ(files::read(folder.path / "settings.txt.unreadable"), text);
        settings::setInt("a", 2);
        EXPECT_TRUE(settings::save());
    }
}

TEST_F(Storage, AFullDiskIsReportedAndKeepsTheOldSettings) {
    settings::setString("a", "old");
    ASSERT_TRUE(settings::save());
    const auto before = files::read(settingsFile);

    settings::setString("a", std::string(10000, 'x'));
    {
        const FullDisk full;
        EXPECT_FALSE(settings::save());
    }
    EXPECT_EQ(files::read(settingsFile), before);
    EXPECT_THAT(entries(), testing::ElementsAre("settings.txt"));
    // The long value is still in memory, and ending the world writes it now that there is room.
    restart();
    EXPECT_EQ(settings::getString("a").size(), 10000u) << "the next save makes up for it";
}

TEST_F(Storage, TheGamePlaysOnWhereNoFolderCanBeMade) {
    dataFolder::open("/dev/null/nursery");
    settings::setInt("a", 1);
    EXPECT_FALSE(settings::save());
    EXPECT_EQ(settings::getInt("a"), 1);
}

TEST_F(Storage, BeingKilledWhileSavingLeavesWholeSettings) {
    constexpr std::size_t length = 20000;
    settings::setString("a", std::string(length, 'a'));
    ASSERT_TRUE(settings::save());
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        // A failed fork returns -1, and kill with -1 signals every process it is permitted to, so
        // the test must stop here.
        ASSERT_GE(child, 0);
        // Only the child enters this loop, and it saves until it is killed. The parent waits 1000
        // microseconds in round 0 and 8030 in round 19, so that the kill falls at different
        // moments of a save.
        for (int i = 0; child == 0; ++i) {
            settings::setString("a", std::string(length, char('a' + i % 26)));
            settings::save();
        }
        ::usleep(1000 + 370 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        restart();
        ASSERT_EQ(settings::getString("a").size(), length);
    }
}

TEST_F(Storage, AFileWrittenByTwoProgramsAtOnceIsWholeAndTheLastOne) {
    std::string draftAfterTheirs;
    int theirStatus = -1;
    // Runs when "mine" is complete in its draft but not yet moved. The other process then writes
    // the same file from start to finish; if the two shared a draft name, "mine" would be
    // overwritten or gone by the time it is read below.
    beforeRename = [&](const char* draft) {
        const pid_t other = ::fork();
        if (other == 0) ::_exit(files::write(settingsFile, "theirs") ? 0 : 1);
        ::waitpid(other, &theirStatus, 0);
        draftAfterTheirs = files::read(draft).value_or("gone");
    };
    EXPECT_TRUE(files::write(settingsFile, "mine"));
    EXPECT_EQ(theirStatus, 0);
    EXPECT_EQ(draftAfterTheirs, "mine");
    EXPECT_EQ(files::read(settingsFile), "mine");
}

TEST_F(Storage, DraftsLeftBehindAreNeitherWrittenThroughNorKept) {
    const TemporaryFolder outside;
    const fs::path someonesFile = outside.path / "someone's";
    ASSERT_TRUE(files::write(someonesFile, "theirs"));
    // Opening one of these names for writing in the ordinary way would follow the link and change
    // the file outside.
    for (const char* draft : {"settings.txt.draft", "settings.txt.draft-1-0", "analytics.jsonl.draft-2-0"})
        fs::create_symlink(someonesFile, folder.path / draft);
    fs::create_directory(folder.path / "CrossPromotionAnim.draft-3-0");
    settings::setInt("a", 1);
    EXPECT_TRUE(settings::save());
    EXPECT_EQ(files::read(someonesFile), "theirs");

    world.reset();
    restart();
    EXPECT_EQ(settings::getInt("a"), 1);
    EXPECT_THAT(entries(), testing::ElementsAre("settings.txt"));
    EXPECT_EQ(files::read(someonesFile), "theirs");
}

TEST_F(Storage, ABadDeploymentFileIsAnErrorThatNamesIt) {
    const auto file = folder.path / "deployment.json";
    const auto opening = [&] { deployment::open(file); };
    const auto namesTheFile = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string()));
    EXPECT_THAT(opening, namesTheFile);
    // In turn: broken JSON, no object, a wrong type, a misspelt key, and a wrong type inside a
    // list.
    for (const char* text : {"{", "[]", R"({"shareText": 1})", R"({"sharetext": ""})", R"({"adsTestDevices": [1]})"}) {
        ASSERT_TRUE(files::write(file, text));
        EXPECT_THAT(opening, namesTheFile) << text;
    }
    ASSERT_TRUE(files::write(file, R"({"shareText": "Look!"})"));
    opening();
    EXPECT_EQ(deployment::current().share.text, "Look!");
}

TEST_F(Storage, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    device::host().openLink = [&](const std::string& link) { opened.push_back(link); };
    for (const char* link :
         {"", "https://", "--help", "file:///etc/passwd", "https://a.example/ b", "https://a.example/"})
        device::openLink(link);
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/"));
}

/// Says whether libzip is loaded at first, and after a file that is no archive has been refused.
void unpackAndSay(const std::filesystem::path& folder) {
    // Goes to stderr because that is the output a death test matches.
    fmt::print(stderr, "at first {}, ", isLoaded(NURSERY_LIBZIP));
    bool refused = false;
    try {
        archive::unpack(folder / "not.zip", folder / "unpacked");
    } catch (const std::runtime_error&) {
        refused = true;
    }
    fmt::print(stderr, "after one refused {} {}\n", refused, isLoaded(NURSERY_LIBZIP));
    std::exit(0);
}

TEST(Archive, TheFirstOneLoadsTheLibrary) {
    // In a process of its own, in which nothing has been unpacked before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the program anew and runs this test from its top in the child,
    // which therefore makes a folder of its own.
    const TemporaryFolder folder;
    ASSERT_TRUE(files::write(folder.path / "not.zip", "not a zip"));
    EXPECT_EXIT(unpackAndSay(folder.path), testing::ExitedWithCode(0), "at first false, after one refused true true");
}

} // namespace
} // namespace nursery
