/*
 * Downloads promotion archives from a local test server and checks what ends up in the data folder
 * and in the saved version. Each run first asks for the version and fetches the archive only if
 * that number is higher than the saved one. begin() sets up the answers and starts a run;
 * download() also waits until the service is no longer busy. The last tests cover cancelling, time
 * limits and the moment the curl library is loaded.
 */
#include <fmt/core.h>

#include "engine/online/deployment.h"
#include "engine/online/device.h"
#include "engine/online/http.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "services/promotions/download_zip_resource.h"
#include "services/service_run.h"
#include "services/test_archive.h"
#include "services/test_server.h"
#include "support/loaded_library.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::Pair;

const ZipEntry newList{"CrossPromotion/moregames.json", "new list"};

std::string ok(const std::string& body) {
    return TestServer::answer(body);
}

/// An archive of one entry with some bytes of that entry's central record replaced.
std::string tampered(const ZipEntry& entry, std::size_t offset, const std::string& bytes) {
    std::string zip = zipOf({entry});
    // The signature marks the entry's record in the archive's central directory. The offsets used
    // below are those of its checksum, 16, and its unpacked size, 24.
    return zip.replace(zip.rfind("PK\1\2") + offset, bytes.size(), bytes);
}

class Download : public ServiceRun {
protected:
    void begin(const std::string& versionAnswer, const std::string& archiveAnswer, bool online = true) {
        server.serve("/version", versionAnswer);
        server.serve("/games.zip", archiveAnswer);
        // The restart ends the previous run and puts the host's hooks back: after an offline run,
        // later ones count as online without setting anything. The hook and the addresses
        // therefore have to be set after it, and before the services start.
        restart();
        if (!online) device::host().isOnline = [] { return false; };
        deployment::current().promotions = {server.address("/version"), server.address("/games.zip")};
        startServices();
    }

    void download(const std::string& versionAnswer, const std::string& archiveAnswer, bool online = true) {
        begin(versionAnswer, archiveAnswer, online);
        ASSERT_TRUE(awaitWorkers([] { return !DownloadZipResource::instance->isBusy(); }));
    }

    /// All in the data folder but the settings and the analytics; a folder reads as "/".
    std::map<std::string, std::string> contents() const {
        // The map sorts by path, so expectations list a folder before what is in it.
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
            const std::string name = entry.path().lexically_relative(folder.path);
            if (!name.starts_with("settings") && !name.starts_with("analytics"))
                all[name] = files::read(entry.path()).value_or("/");
        }
        return all;
    }

    // With nothing saved the version counts as 1, so a server that answers "1" has nothing new.
    static int version() { return settings::getInt("crossPromotionVersion", 1); }
};

TEST_F(Download, ANewerVersionTakesThePlaceOfTheEarlierFiles) {
    const std::string top = "CrossPromotionAnim/CrossPromotion";
    // A newline after the number is accepted. The archive has no entry for the Cat folder, which
    // must be created for the file within it.
    download(ok("2\n"), ok(zipOf({{newList.name, "old list"}, {"CrossPromotion/Cat/cat.json", "cat"}})));
    EXPECT_EQ(version(), 2);
    EXPECT_THAT(contents(), ElementsAre(Pair("CrossPromotionAnim", "/"), Pair(top, "/"), Pair(top + "/Cat", "/"),
                                        Pair(top + "/Cat/cat.json", "cat"), Pair(top + "/moregames.json", "old list")));

    server.serve("/moved.zip", ok(zipOf({{"CrossPromotion/", "", S_IFDIR | 0755}, newList})));
    // Versions compare as numbers: as text, "10" would sort before "2". The archive is reached
    // through a redirection given as a bare path.
    download(ok("10"), TestServer::answer("", 302, "Location: /moved.zip\r\n"));
    EXPECT_EQ(version(), 10);
    // The Cat folder is gone, because the new files replace the old ones instead of being merged
    // with them.
    EXPECT_THAT(contents(), ElementsAre(Pair("CrossPromotionAnim", "/"), Pair(top, "/"),
                                        Pair(top + "/moregames.json", "new list")));
}

TEST_F(Download, TheArchiveIsOnlyAskedForWhenTheVersionIsNewer) {
    const std::string archive = ok(zipOf({newList}));
    download(ok("2"), archive, false);
    // Without a connection not even the version is asked for.
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    // "99999999999" overflows a 32-bit int. The last answer promises two bytes and sends one, and
    // that one would read as a newer version if the cut went unnoticed.
    for (const std::string& answer :
         {ok("1"), ok("-5"), ok(""), ok("<html>2"), ok("2.5"), ok("99999999999"), TestServer::answer("2", 404),
          std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n2")})
        download(answer, archive);
    // Eight runs make exactly eight requests, so a bad version answer is not tried again within
    // its run either.
    EXPECT_THAT(server.requests(), testing::AllOf(testing::SizeIs(8), testing::Each("/version")));
    EXPECT_EQ(version(), 1);
}

TEST_F(Download, BadAnswersLeaveTheFilesAndTheVersionAsTheyWere) {
    download(ok("2"), ok(zipOf({{newList.name, "old list"}})));
    const auto before = contents();
    // Either of these large entries alone stays near half of 100 << 20 bytes, but two of them make
    // 104857602, two bytes above it. Only a check on the sum can refuse the archive.
    const std::string good = zipOf({newList}), halfTheLimit((50 << 20) + 1, '\0');
    const TemporaryFolder outside;
    ASSERT_TRUE(files::write(outside.path / "local.zip", good));

    // In most of the archives with a bad entry, a good one comes first. Had the files been put in
    // place one by one, the earlier list would already be overwritten when the bad entry is met.
    const std::pair<const char*, std::string> answers[] = {
        {"no answer", ""},
        {"not HTTP", good},
        {"missing", TestServer::answer(good, 404)},
        {"server error", TestServer::answer(good, 503)},
        {"connection cut", ok(good).substr(0, ok(good).size() - 9)},
        {"endless redirection", TestServer::answer("", 302, "Location: /games.zip\r\n")},
        {"redirection to a file",
         TestServer::answer("", 302, "Location: file://" + (outside.path / "local.zip").string() + "\r\n")},
        {"empty", ok("")},
        {"a web page", ok("<html>Please log in</html>")},
        {"archive cut short", ok(good.substr(0, good.size() / 2))},
        {"wrong checksum", ok(tampered(newList, 16, "junk"))},
        {"larger than it claims", ok(tampered({"a", std::string(1 << 20, 'a')}, 24, std::string("\1\0\0\0", 4)))},
        {"absolute path", ok(zipOf({newList, {outside.path / "escaped", "x"}}))},
        {"step up", ok(zipOf({newList, {"CrossPromotion/../../escaped", "x"}}))},
        {"step up with backslashes", ok(zipOf({newList, {"..\\escaped", "x"}}))},
        {"link", ok(zipOf({newList, {"CrossPromotion/link", outside.path, S_IFLNK | 0777}}))},
        {"a file below a file", ok(zipOf({newList, {newList.name + "/below", "x"}}))},
        {"too much", ok(zipOf({newList, {"a", halfTheLimit}, {"b", halfTheLimit}}))},
    };
    for (const auto& [what, answer] : answers) {
        // Version 3 is newer than the saved 2, so every round really asks for the archive. The
        // version must stay at 2 after a failure, or the next run would not try again.
        download(ok("3"), answer);
        EXPECT_EQ(contents(), before) << what;
        EXPECT_EQ(version(), 2) << what;
        EXPECT_THAT(faults::all(), testing::IsEmpty()) << what;
    }
    // The absolute path points here, outside the folder that contents() looks through, so it needs
    // a check of its own.
    EXPECT_FALSE(files::exists(outside.path / "escaped"));

    // The same version succeeds once the archive is good, so earlier failures do not block it.
    download(ok("3"), ok(good));
    EXPECT_EQ(version(), 3);
}

TEST_F(Download, ASilentServerHoldsUpNeitherTheFramesNorQuitting) {
    begin(ok("2"), TestServer::silence);
    // The second request is the one for the archive, so the worker is now waiting for an answer
    // that does not come.
    ASSERT_TRUE(awaitWorkers([this] { return server.requests().size() == 2; }));
    const auto started = std::chrono::steady_clock::now();
    restart();
    // A download that is not called off waits for a minute or more.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(40));
    EXPECT_THAT(contents(), testing::IsEmpty());
    EXPECT_EQ(version(), 1);

    // A download that nobody calls off still ends by itself when its time limit of 50 milliseconds
    // runs out.
    EXPECT_FALSE(http::download(server.address("/games.zip"), {100, std::chrono::milliseconds(50)}).take().succeeded());
}

/// Says whether the library is loaded at first, after a download without an address, and after one with an address.
void downloadAndSay() {
    TestServer server;
    server.serve("/a", ok("a"));
    const http::Limits limits{100, std::chrono::seconds(20)};
    // Everything is printed to stderr, because that is the output a death test compares.
    fmt::print(stderr, "at first {}, ", isLoaded(NURSERY_LIBCURL));
    const bool failed = !http::download("", limits).take().succeeded();
    fmt::print(stderr, "without an address {} {}, ", failed, isLoaded(NURSERY_LIBCURL));
    const std::string body = http::download(server.address("/a"), limits).take().body;
    fmt::print(stderr, "with one {} {}\n", body, isLoaded(NURSERY_LIBCURL));
    std::exit(0);
}

TEST(DownloadLibrary, IsLoadedByTheFirstDownloadThatHasAnAddress) {
    // In a process of its own, in which nothing has been downloaded before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The "threadsafe" style runs the test program anew for the child. A plain fork would inherit
    // a library that earlier tests in this process had already loaded.
    EXPECT_EXIT(downloadAndSay(), testing::ExitedWithCode(0),
                "at first false, without an address true false, with one a true");
}

} // namespace
} // namespace nursery
