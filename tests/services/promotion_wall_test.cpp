/*
 * Plays the wall of promoted games as a user would: it turns, is closed and opened, and leads to a
 * store page behind a gate. The Wall fixture builds a scene with nothing but a camera and the
 * wall, and replaces the host's hooks with its own fields. Game lists come from the built-in set,
 * from files written by restartWith, or from a test server. Weights decide which games are taken
 * and in what order; they and the click log are kept in the settings, so they survive restart().
 */
#include "scenes/services/promotion_wall.h"

#include <nlohmann/json.hpp>

#include "engine/online/deployment.h"
#include "engine/online/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "scenes/kit/ui_basics.h"
#include "services/promotions/cross_promotion_manager.h"
#include "services/promotions/cross_promotion_weight_manager.h"
#include "services/promotions/download_zip_resource.h"
#include "services/service_run.h"
#include "services/test_archive.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using namespace crosspromotion;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The weight is a Json value so that a test can also pass text, such as "7", which counts as a
// number, or "heavy", which does not.
Json entry(const std::string& name, const Json& weight = 0, const std::string& anim = "Owl") {
    return {{"name", name}, {"anim", anim}, {"downloadAndroid", "example." + name}, {"startWeight", weight}};
}

Json listOf(const std::vector<Json>& games) {
    return {{"English", {{"items", games}}}};
}

/// A character that is one red square.
std::vector<ZipEntry> characterFiles(const std::string& stem) {
    // The order counts: FaultyGamesAreSkipped damages these files by index, 0 for the picture, 1
    // for the atlas and 2 for the character.
    return {
        {"CrossPromotion/" + stem + ".png", Texture::create(64, 64, Color::hex(0xff0000))->toPng()},
        {"CrossPromotion/" + stem + ".atlas.txt", R"({"regions": {"body": {"rect": [0, 0, 64, 64]}}})"},
        {"CrossPromotion/" + stem + ".json",
         R"({"slots": {"body": {}}, "clips": {"idle": {}, "action": {"length": 2, "wobble": {"body.rot": 9}}}})"},
    };
}

/// The wall alone in a scene, with a gate that the test answers.
class Wall : public Walkthrough {
protected:
    Wall() {
        // Runs again for every restart. The promotions are copied at that moment, so a change to
        // them needs a restart(), while online and installed are read through the hooks and take
        // effect at once.
        options.prepare = [this] {
            deployment::current().promotions = promotions;
            device::host().isOnline = [this] { return online; };
            device::host().isInstalled = [this](const std::string& id) { return id == installed; };
            device::host().openLink = [this](const std::string& link) { opened.push_back(link); };
            Catalogue::current().addScene("Wall", [this](Node& scene) {
                scene.addChild("Camera").add<Camera>();
                // The gate only keeps the action that lets the user pass. Until the test calls
                // answerGate(), the user stands before it.
                addPromotionWall(addCanvas(scene), [this](Action<> pass) { answerGate = pass; });
            });
        };
    }

    /// Puts files where a download would, and starts again.
    void restartWith(const std::string& list, std::vector<ZipEntry> more = characterFiles("Owl/owl")) {
        more.push_back({"CrossPromotion/moregames.json", list});
        for (const ZipEntry& file : more)
            ASSERT_TRUE(files::write(dataFolder::path() / "CrossPromotionAnim" / file.name, file.bytes));
        // Starting weights are read from the list only once for a version, so without a higher
        // number the new list would keep the old weights.
        settings::setInt("crossPromotionVersion", settings::getInt("crossPromotionVersion", 1) + 1);
        restart();
    }

    std::vector<std::string> games() {
        std::vector<std::string> names;
        for (const auto& game : the<CrossPromotionManager>().games()) names.push_back(game.Name);
        return names;
    }

    /// Who is on the stage once it has come to rest.
    std::string shown() {
        // The button can be touched again only when the stage has come to rest. Looking earlier
        // could find both the leaving and the arriving character.
        waitFor("MoreGamesNext");
        const auto& characters = the<CrossPromotionManager>().AnimView->children();
        return characters.size() == 1 ? characters.front()->name : "not one character";
    }

    int weight(const std::string& game) { return the<CrossPromotionWeightManager>().GetWeight(game); }

    Deployment::Promotions promotions{.storePage = "https://store.example/?id={id}&hl=en",
                                      .developerPage = "https://store.example/maker"};
    bool online = true;
    std::string installed;
    std::vector<std::string> opened;
    Action<> answerGate;
};

TEST_F(Wall, TheBuiltInGamesTurnByThemselvesAndByTouch) {
    start("Wall");
    EXPECT_EQ(shown(), "BunnyPancakes");
    EXPECT_FALSE(sees("MoreGames"));
    shot("wall_open");
    // Going back from the first game wraps round to the last, and going forward from there returns
    // to the first.
    tap("MoreGamesPrev");
    wait(0.2f);
    shot("wall_turning");
    EXPECT_EQ(shown(), "KittyRocket");
    shot("wall_kitty");
    tap("MoreGamesNext");
    EXPECT_EQ(shown(), "BunnyPancakes");

    for (int round = 0; round < 3; ++round) {
        tap("MoreGamesClose");
        // Longer than one play takes, so a closed wall that kept turning would have moved on.
        wait(6);
        shot("wall_closed");
        tap("MoreGames");
    }
    EXPECT_EQ(shown(), "BunnyPancakes");
    wait(5.2f);
    EXPECT_EQ(shown(), "PenguinBand") << "one step for one play, however often the wall was opened";
    shot("wall_penguin");
    // Each show adds 1, and opening the wall again adds nothing: 32 fits a start of 30 with two
    // shows, and 21 a start of 20 with one.
    EXPECT_EQ(weight("BunnyPancakes"), 32);
    EXPECT_EQ(weight("PenguinBand"), 21);
}

TEST_F(Wall, AnActionThatEndsDuringAMoveTurnsNothing) {
    start("Wall");
    shown();
    // Stops just short of the end of the play, so that it ends while the move started by the tap
    // is under way. The wall must take one step, not two.
    wait(4.65f);
    tap("MoreGamesNext");
    EXPECT_EQ(shown(), "PenguinBand");
    // Still its starting weight, so this game was never shown, not even briefly.
    EXPECT_EQ(weight("KittyRocket"), 10);
}

TEST_F(Wall, ALinkOpensOnlyBehindTheGateAndALaterInstallIsReportedOnce) {
    start("Wall");
    shown();
    online = false;
    tap("MoreGamesLink");
    // Passing the gate without a connection opens nothing, as the check on opened below confirms.
    answerGate();
    online = true;
    tap("MoreGamesLink");
    wait(6);
    EXPECT_THAT(opened, IsEmpty());
    answerGate();
    EXPECT_THAT(opened, ElementsAre("https://store.example/?id=nursery.bunnypancakes&hl=en"));
    // Taps count at once, before the gate and even offline: 91 fits a start of 30, one show at 1
    // and two taps at 30 each.
    EXPECT_EQ(weight("BunnyPancakes"), 91);

    installed = "nursery.bunnypancakes";
    // The second run finds the same single line in the analytics, so an install is not reported
    // again after a restart.
    for (int run = 0; run < 2; ++run) {
        restart();
        ASSERT_TRUE(stepUntilAnalyticsAreReady());
        tap("MoreGamesNext");
        EXPECT_THAT(games(), ElementsAre("PenguinBand", "KittyRocket"));
        EXPECT_THAT(
            analyticsLines("_MG_INSTALL"),
            ElementsAre(R"({"event":"BunnyPancakes_MG_INSTALL","parameters":{"lickCount":2,"fromApp":"nursery"}})"));
    }
}

TEST_F(Wall, LinksAreEscapedAndAnUnsetPatternOffersNone) {
    start("Wall");
    // "Icon" is a special name: its link leads to the developer's page instead of a store page
    // with its id.
    restartWith(listOf({entry("a&b=$(c) /", 2), entry("Icon", 1)}).dump());
    const auto followLink = [this] {
        shown();
        tap("MoreGamesLink");
        answerGate();
    };
    followLink();
    tap("MoreGamesNext");
    followLink();
    promotions = {};
    restart();
    shown();
    // With no pattern for the store page there is nothing to open, so the button is not offered at
    // all.
    EXPECT_FALSE(sees("MoreGamesLink"));
    EXPECT_THAT(opened, ElementsAre("https://store.example/?id=example.a%26b%3D%24%28c%29%20%2F&hl=en",
                                    "https://store.example/maker"));
}

TEST_F(Wall, ANewVersionIsDownloadedReseededAndShown) {
    TestServer server;
    auto archive = characterFiles("Owl/owl");
    archive.push_back({"CrossPromotion/moregames.json", listOf({entry("Light", 1), entry("Heavy", "7")}).dump()});
    server.serve("/version", TestServer::answer("3"));
    server.serve("/games.zip", TestServer::answer(zipOf(archive)));
    start("Wall");
    // The first start had no addresses to download from. These take effect in the next run, which
    // fetches the new files.
    promotions = {server.address("/version"), server.address("/games.zip")};
    restart();
    ASSERT_TRUE(awaitWorkers([] { return !DownloadZipResource::instance->isBusy(); }));

    // Clearing the addresses keeps this run from downloading; it shows what the previous one left
    // in the data folder.
    promotions = {};
    restart();
    EXPECT_EQ(shown(), "Heavy");
    EXPECT_EQ(settings::getInt("CROSS_PROMOTION_VERSION"), 3);
    // Weights are saved in the order of the list, not by weight. Heavy was given as the text "7"
    // and has been shown once, which makes 8.
    EXPECT_EQ(settings::getString("CROSS_PROMOTION_WEIGHT"),
              R"([{"GameName":"Light","Weight":1,"ConsecutiveShownTime":0},)"
              R"({"GameName":"Heavy","Weight":8,"ConsecutiveShownTime":1}])");
    const TexturePtr picture = game().capture();
    const Vec2 stage = pixelOf(the<CrossPromotionManager>().AnimView->worldPosition());
    // The stage position counts from the top of the window and the picture's rows from the bottom,
    // so y has to be turned over.
    EXPECT_EQ(picture->pixel(int(stage.x), picture->height() - int(stage.y)), Color::hex(0xff0000));

    restart();
    EXPECT_EQ(weight("Heavy"), 9) << "seeded only once for a version";
}

TEST_F(Wall, TheHeaviestGamesAreTakenAndTheListsRulesHold) {
    start("Wall");
    Json list = listOf({entry("a", 1), entry("b", 5), entry("c", 9), entry("d", 5), entry("e", 10), entry("f", 2)});
    restartWith(list.dump());
    // Five of the six games are taken and the lightest, a, is left out. The games b and d both
    // weigh 5 and keep the order of the list.
    EXPECT_THAT(games(), ElementsAre("e", "c", "b", "d", "f"));
    for (int show = 1; show < 31; ++show) the<CrossPromotionWeightManager>().ShowGame("e");
    // At 1 for each show, thirty calls would take e from 10 to only about 40, so shows in a row
    // have to count for more.
    EXPECT_EQ(weight("e"), 71);

    // These amounts are subtracted, so a positive one lowers a weight and a negative one raises
    // it. The number of items is given as text and must still be understood.
    list["config"] = {{"numberOfShownItems", "2"},
                      {"showWeightToReduce", 3},
                      {"clickWeightToReduce", INT_MIN},
                      {"consecutiveShowTimeToMassReduce", 9},
                      {"consecutiveShowWeightToReduce", 50}};
    restartWith(list.dump());
    EXPECT_THAT(games(), ElementsAre("e", "c"));
    the<CrossPromotionWeightManager>().ClickGame("a");
    restart();
    // One show takes e from 10 to 7, below c at 9. Subtracting INT_MIN has to lift a to the top,
    // where plain int arithmetic would overflow.
    EXPECT_THAT(games(), ElementsAre("a", "c"));
}

TEST_F(Wall, FaultyGamesAreSkipped) {
    start("Wall");
    std::vector<ZipEntry> all = characterFiles("Owl/owl");
    // The faulty games weigh more than Good, so any that slipped through would be listed ahead of
    // it.
    std::vector<Json> list = {entry("Good"),
                              entry("Up", 9, ".."),
                              entry("Nested", 9, "Owl/../Owl"),
                              entry("Absent", 9, "Absent"),
                              entry("Weightless", "heavy"),
                              Json(7)};
    // Puts real files where the name ".." leads, so that game is refused for its name and not
    // because its files are absent.
    for (const ZipEntry& file : characterFiles("../..")) all.push_back(file);
    const std::pair<int, std::string> damage[] = {
        {0, "not a picture"}, {1, "{"}, {2, "[1"}, {2, R"({"slots": {"body": {}}, "clips": {"idle": {}}})"}};
    for (const auto& [file, bytes] : damage) {
        // The list holds six games at first, so the damaged ones become bad6 to bad9, each with a
        // folder of its own.
        const std::string anim = "bad" + std::to_string(list.size());
        auto damaged = characterFiles(anim + "/" + anim);
        damaged[file].bytes = bytes;
        all.insert(all.end(), damaged.begin(), damaged.end());
        list.push_back(entry(anim, 9, anim));
    }
    restartWith(listOf(list).dump(), all);
    EXPECT_THAT(games(), ElementsAre("Good"));
    wait(6);
    EXPECT_EQ(shown(), "Good");
    // Only the unreadable atlas and the unreadable character are reported. The broken picture,
    // bad6, and the missing action clip, bad9, just drop their games.
    EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("bad7.atlas.txt"), HasSubstr("bad8.json")));
    faults::clear();
}

TEST_F(Wall, StaysClosedWithAnInvalidOrEmptyList) {
    start("Wall");
    // Makes the list whose only game is Mine come out empty, since installed games are left out.
    installed = "example.Mine";
    Json halfConfigured = listOf({entry("a")});
    // A list may do without a config, but one that has only some of its settings makes the whole
    // list invalid.
    halfConfigured["config"] = {{"numberOfShownItems", 3}};
    for (const std::string& list :
         std::vector<std::string>{"", "{\"English\"", "{}", R"({"English": {"items": 3}})", listOf({}).dump(),
                                  listOf({entry("Mine")}).dump(), halfConfigured.dump()}) {
        restartWith(list);
        wait(1);
        EXPECT_THAT(targets(), IsEmpty()) << list;
    }
}

TEST_F(Wall, UnreadableWeightsAndClickLogsCountAsEmpty) {
    start("Wall");
    // Keeps the fixture's own setup, so that each round wraps it once instead of wrapping the
    // previous round's.
    const auto prepare = options.prepare;
    for (const char* text : {"junk", "[1]", R"({"appLogs": [{"appName": 1}]})", R"([{"GameName": "KittyRocket"}])"}) {
        options.prepare = [prepare, text] {
            prepare();
            // Written after the usual setup and before the wall is built, so the wall finds the
            // damaged text when it first reads its settings.
            settings::setString("CROSS_PROMOTION_WEIGHT", text);
            settings::setString("ActivityLogScriptable", text);
        };
        restart();
        EXPECT_EQ(shown(), "BunnyPancakes");
        tap("MoreGamesLink");
        // The starting weights were already used for this version and are not read again, so a
        // game without a readable weight counts as 0, even after a show and a tap.
        EXPECT_EQ(weight("BunnyPancakes"), 0);
        // The damaged log is replaced by a new one that holds just this tap, which counts although
        // the gate was not answered.
        EXPECT_EQ(settings::getString("ActivityLogScriptable"),
                  R"({"appLogs":[{"appName":"BunnyPancakes","clickCount":1,"installed":false}]})");
    }
}

} // namespace
} // namespace nursery
