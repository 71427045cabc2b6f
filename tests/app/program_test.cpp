/*
 * Starts the built program through a shell and judges it by its exit status and printed text. Each
 * test hands a script to run, which sets up the environment and gathers both output streams in one
 * string. Scripts that start the game in the background wait for its settings file or its window
 * before they go on, so they do not depend on a fixed start-up time. Some tests use an offscreen
 * video driver, others a virtual X display.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Pair;

/// Runs the `nursery` program itself, away from the user's display, sound card and saved game.
class Program : public testing::Test {
protected:
    /// The exit status and output of a shell command in which $GAME is the program and $DATA an empty folder.
    static std::pair<int, std::string> run(const std::string& command) {
        // The link leads to the running test binary, so the program has to lie in the same folder
        // under the name nursery.
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("nursery");
        // The variables are exported so that shells started within a command see them too. The
        // command goes in as an argument, so its own braces are not taken for placeholders. The
        // paths stand in single quotes and must not contain one.
        const std::string script = fmt::format(
            "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export GAME='{0}' DATA='{1}' "
            "XDG_DATA_HOME='{1}' XDG_RUNTIME_DIR='{1}' SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0; {2}",
            program.string(), dataFolder::path().string(), command);
        FILE* pipe = popen(script.c_str(), "r");
        std::string output;
        // The byte is kept as an int, because EOF must differ from every char value. Reading ends
        // when no process holds the pipe open, so a game left running would hold up the test.
        for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += char(byte);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), output};
    }

    World world;
};

TEST_F(Program, ExplainsItsOptions) {
    EXPECT_THAT(run(R"("$GAME" --help)"), Pair(0, AllOf(HasSubstr("--fullscreen"), HasSubstr("--deployment FILE"))));
    EXPECT_THAT(run(R"("$GAME" --size big)"), Pair(2, HasSubstr("big")));
    EXPECT_THAT(run(R"("$GAME" --version)"), Pair(0, testing::MatchesRegex("nursery [0-9]+\\.[0-9]+\n")));
}

// The first run asks for X11 with DISPLAY unset. The second runs a copy of the bare program,
// without the content that belongs beside it, and has to name the index file it lacks.
TEST_F(Program, SaysWhyItCannotStart) {
    EXPECT_THAT(run(R"(SDL_VIDEODRIVER=x11 "$GAME")"), Pair(1, HasSubstr("no display")));
    EXPECT_THAT(run(R"(mkdir "$DATA/bin"; cp "$GAME" "$DATA/bin"; SDL_VIDEODRIVER=offscreen "$DATA/bin/nursery")"),
                Pair(1, HasSubstr("index.json")));
}

TEST_F(Program, LeavesTheDataFolderOfACopyThatRunsAlone) {
    // The first game is frozen with STOP so that it cannot write while the folder is compared
    // before and after the second copy's run. The listing has full times, so even a rewrite with
    // equal content shows. KILL then gives the first game no chance to tidy up, and the next start
    // must still succeed. The settings file is removed before it because runGame waits for that
    // file to appear.
    const auto [status, output] = run(R"sh(folder="$DATA/nursery"
        runGame() { SDL_VIDEODRIVER=offscreen "$GAME" & game=$!
            while kill -0 $game && ! test -s "$folder/settings.txt"; do sleep 0.1; done; }
        look() { ls -lR --full-time "$folder"; cat "$folder"/*.*; }
        runGame; first=$game
        kill -STOP $first; before=$(look)
        SDL_VIDEODRIVER=offscreen timeout 30 "$GAME"; echo "second: $?"
        test "$before" = "$(look)" || echo "the second copy wrote"
        kill -KILL $first; wait $first
        rm "$folder/settings.txt"; runGame; kill $game; wait $game; echo "after a crash: $?")sh");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, AllOf(HasSubstr("nursery: another copy is open on " + dataFolder::path().string()),
                              HasSubstr("second: 1"), testing::Not(HasSubstr("wrote")), HasSubstr("after a crash: 0")));
}

TEST_F(Program, ShowsWhyItStopsInABoxOnADisplay) {
    // inBox starts a game, waits for its message, then keeps pressing Return in the box until the
    // game ends. The root window is left out of the search, as it would match as well. A box that
    // cannot be closed is ended by timeout with status 124, which fails the match on status 1. The
    // second case needs a first copy that already holds the data folder, hence the wait for its
    // settings file.
    const auto [status, output] = run(R"sh(xvfb-run -a sh -c '
        # After the line, the box is the only window. A key that comes before it heeds keys is lost.
        root=$(xdotool search --maxdepth 0 --classname "")
        inBox() { timeout 30 "$@" 2>"$DATA/said" & game=$!
            until grep -q nursery: "$DATA/said" || ! kill -0 $game; do sleep 0.1; done
            shown=""
            while kill -0 $game 2>/dev/null; do
                box=$(xdotool search --onlyvisible --classname "" | grep -vx $root | head -1)
                test -n "$box" && shown=" after a box" && xdotool windowfocus "$box" key Return 2>/dev/null
                sleep 0.2
            done
            wait $game; echo "status $?$shown: $(cat "$DATA/said")"; }
        mkdir "$DATA/bin"; cp "$GAME" "$DATA/bin"; inBox "$DATA/bin/nursery"
        SDL_VIDEODRIVER=offscreen "$GAME" & first=$!
        while kill -0 $first && ! test -s "$DATA/nursery/settings.txt"; do sleep 0.1; done
        inBox "$GAME"; kill $first; wait $first')sh");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, AllOf(testing::ContainsRegex("status 1 after a box: nursery: [^\n]*index.json"),
                              HasSubstr("status 1 after a box: nursery: another copy")));
}

TEST_F(Program, RunsFromAnyFolderOnceInstalled) {
    // Moving the tree after the installation shows up any path fixed to the first prefix, and the
    // start from / shows up any reliance on the working folder. A missing file makes ls fail and
    // ends the script with that status. Each font must be a link that leads to a file with
    // content. The last command waits for the game, so its exit status after the kill becomes the
    // result.
    const auto [status, output] = run(R"(build=$(dirname "$GAME")/..
        cmake --install "$build" --prefix "$DATA/first" >/dev/null && mv "$DATA/first" "$DATA/moved" && cd / &&
        cd "$DATA/moved/share" && ls applications icons/hicolor/*/apps metainfo man/man6 || exit
        for font in nursery/content/fonts/*; do test -L "$font" -a -s "$font" || echo "$font is no link to a font"; done
        SDL_VIDEODRIVER=offscreen "$DATA/moved/bin/nursery" & game=$!
        while kill -0 $game && ! test -s "$DATA/nursery/settings.txt"; do sleep 0.1; done
        kill $game; wait $game)");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, AllOf(HasSubstr("nursery.desktop"), HasSubstr("nursery.svg"), HasSubstr("nursery.png"),
                              HasSubstr("nursery.metainfo.xml"), HasSubstr("nursery.6"),
                              testing::Not(HasSubstr("font")), testing::Not(HasSubstr("fault"))));
}

TEST_F(Program, PlaysInAWindowWithoutSoundAndEndsCleanly) {
    // The window starts at 640 by 480 and is made 500 by 700, so the click at 250, 350 falls in
    // its middle and also tests input after a change of size. The second of sleep lets the game
    // handle the click before it is asked to end. Its own exit status is what the script returns.
    const auto [status, output] = run(R"(xvfb-run -a sh -c '
        "$GAME" --size 640x480 & game=$!
        window=$(timeout 300 xdotool search --sync --onlyvisible --name "Little Nursery") || echo "no window"
        xdotool windowsize "$window" 500 700 mousemove --window "$window" 250 350 click 1 sleep 1
        kill $game; wait $game')");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("no window")));
}

} // namespace
} // namespace nursery
