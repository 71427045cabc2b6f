/*
 * Feeds text commands to the playtest program and checks its answers, one line of JSON for each
 * command. Whole runs go through runProgram, where string streams stand in for the console and the
 * exit status comes back with both outputs. The other tests hold a Playtest and call answer() on
 * it, so state carries over from one command to the next.
 */
#include "playtest/protocol.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json_fwd.h"

namespace nursery {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string out, errors;
};

Outcome runProgram(const std::vector<const char*>& arguments, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, errors;
    const int status = runPlaytest(arguments, in, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(Protocol, AnswersEachCommandWithOneLine) {
    // The carriage return after "move 6.5 7" and the missing newline after the last command must
    // both be tolerated.
    const Outcome outcome = runProgram({"--seed", "7", "--baby", "girl_3y", "--size", "800x600"},
                                       "state\ndown 5 5\nmove 6.5 7\r\nup\nwait 0.5\nstate");
    EXPECT_EQ(outcome.status, 0);
    std::vector<Json> answers;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 6u);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(answers[i].dump(), "{}");
    // The difference covers down, move, up and the wait together: 33 fits one frame for each touch
    // command plus 30 for half a second at 60 frames a second.
    EXPECT_EQ(answers[5].at("frame").get<int>() - answers[0].at("frame").get<int>(), 33);
    for (const char* key : {"scene", "nodes", "targets", "sounds", "missing"}) EXPECT_TRUE(answers[5].contains(key));
}

TEST(Protocol, ABadCommandIsAnErrorAndChangesNothing) {
    Playtest playtest;
    answer(playtest, "state");
    const std::string before = answer(playtest, "state");
    // "\xff\xfe" is not valid UTF-8, yet its answer must still parse as JSON. "nan", "inf" and
    // "1e30" are readable as numbers and must be refused all the same.
    for (const char* command :
         {"", "jump", "\xff\xfe", "down", "down 1", "down 1 2 3", "down a b", "move nan 1", "up 1", "wait", "wait -1",
          "wait inf", "wait 1e30", "shot", "shot /dev/null/x.png", "state x"})
        EXPECT_TRUE(Json::parse(answer(playtest, command)).contains("error")) << command;
    // The state includes the frame number, so a refused command may not even advance a frame.
    EXPECT_EQ(answer(playtest, "state"), before);
}

TEST(Protocol, ABadOptionIsNamed) {
    const std::vector<std::vector<const char*>> cases{{"--colour"},
                                                      {"--scene"},
                                                      {"--scene", "Attic"},
                                                      {"--baby", "puppy"},
                                                      {"--size", "800"},
                                                      {"--size", "0x0"},
                                                      {"--size", "99999x600"},
                                                      {"--seed", "1.5"},
                                                      {"--seed", "-1"},
                                                      {"--deployment", "/nowhere.json"}};
    for (const auto& arguments : cases) {
        const Outcome outcome = runProgram(arguments, "state\n");
        EXPECT_NE(outcome.status, 0);
        // The input holds a valid command, so an empty output shows that options are checked
        // before any command is answered.
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.errors, HasSubstr(arguments.back()));
    }
}

TEST(Protocol, AShotIsAPngOfTheWindowsSize) {
    Playtest playtest({.engine = {.size = {320, 400}}});
    const std::filesystem::path file = dataFolder::path() / "a shot.png";
    ASSERT_TRUE(files::write(file, "an earlier shot"));
    ASSERT_EQ(answer(playtest, "shot " + file.string()), "{}");
    const TexturePtr shot = Texture::fromPng(files::read(file).value());
    ASSERT_TRUE(shot);
    EXPECT_EQ(Vec2(shot->width(), shot->height()), Vec2(320, 400));
}

TEST(Protocol, AShotTakesThePlaceOfNothingButARegularFile) {
    namespace fs = std::filesystem;
    Playtest playtest;
    const fs::path folder = dataFolder::path();
    // Opening a pipe for writing blocks until someone reads it, so a shot that merely tried to
    // open this one would hang the test.
    ASSERT_EQ(::mkfifo((folder / "device").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    ASSERT_TRUE(files::write(folder / "file", "someone's"));
    fs::create_symlink(folder / "file", folder / "link");
    for (const char* name : {"device", "folder", "link", "new folder/shot.png"}) {
        EXPECT_THAT(answer(playtest, "shot " + (folder / name).string()), HasSubstr("error")) << name;
        // symlink_status does not follow the link, so a shot that replaced the link itself with a
        // picture would be noticed here.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(folder / name))) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "new folder"));
    EXPECT_EQ(files::read(folder / "file"), "someone's");
}

} // namespace
} // namespace nursery
