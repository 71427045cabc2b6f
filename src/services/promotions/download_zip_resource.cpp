/*
 * Compares the version number on the server with the one in the settings and, if the server's is
 * higher, downloads an archive and unpacks it into the data folder. A routine drives the steps in
 * order and gives the frame back while a download or the unpacking is under way. The new version
 * is recorded last, so a failure at an earlier step leaves the old number and the next start tries
 * again.
 */
#include "services/promotions/download_zip_resource.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/online/device.h"
#include "engine/online/http.h"
#include "engine/storage/archive.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "services/first_copy.h"

namespace nursery {
namespace {

constexpr http::Limits versionLimits{1 << 10, std::chrono::seconds(60)};
// Stored without compression, an archive is a little larger than what it holds.
constexpr http::Limits archiveLimits{archive::largestContent + (4 << 20), std::chrono::minutes(15)};

/// Gives what went wrong, or the empty text.
std::string install(const std::string& bytes, const std::filesystem::path& folder, const StopToken& stop) {
    const auto file = folder / "moreGames.zip";
    if (!files::write(file, bytes)) return file.string() + " cannot be written";
    logger::debug("Downloaded resource to: {}", file.string());
    std::string problem;
    try {
        archive::unpack(file, folder / "CrossPromotionAnim", stop);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    // Runs after a failed unpacking too, so the archive does not stay in the data folder beside
    // the unpacked files.
    files::removeTree(file);
    return problem;
}

// The bytes are moved in and the folder is looked up at the call, so the job owns all it works on
// and does not reach back into the component.
Job<std::string> beginInstall(std::string bytes) {
    return Job<std::string>([bytes = std::move(bytes), folder = dataFolder::path()](const StopToken& stop) {
        return install(bytes, folder, stop);
    });
}

// A text file may begin with the three bytes of a UTF-8 byte order mark, which are no part of the
// number: the mark followed by 12 gives 12.
std::optional<int> parseVersion(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return parseInt(text);
}

} // namespace

void DownloadZipResource::onCreate() {
    keepFirstCopy(instance, *this);
}

void DownloadZipResource::onStart() {
    // Without a stored version this is 1, so the server has to offer at least 2 before a fresh
    // copy downloads anything.
    currentVersion = settings::getInt(versionKey, 1);
    DownloadZipFile();
}

void DownloadZipResource::DownloadZipFile() {
    if (linkResource.empty() || linkVersion.empty()) {
        logger::error("Please include the resource and version link address");
        return;
    }
    // One routine at a time: a call during a running download does nothing.
    if (!isBusy()) download_ = start(DownloadZip());
}

Routine DownloadZipResource::DownloadZip() {
    if (!device::isOnline()) co_return;

    logger::debug("Cheking cross promotion verison...");
    auto versionText = http::download(linkVersion, versionLimits);
    while (!versionText.isDone()) co_await nextFrame();
    const auto version = parseVersion(versionText.take().body);
    // An answer that holds no number ends the attempt without a message, and the archive is not
    // requested.
    if (!version) co_return;
    logger::debug("Current version: {}", currentVersion);
    if (currentVersion >= *version) {
        logger::debug("No updated version for cross promotion. Locale version: {} Remote version: {}", currentVersion,
                      *version);
        co_return;
    }

    logger::debug("Downloading promotion resource file...");
    auto download = http::download(linkResource, archiveLimits);
    while (!download.isDone()) co_await nextFrame();
    http::Response response = download.take();
    if (!response.succeeded()) {
        logger::error("The promotion files were not downloaded: {}", response.error);
        co_return;
    }

    // The body is moved, as an archive can be large and is not needed here again.
    auto installation = beginInstall(std::move(response.body));
    while (!installation.isDone()) co_await nextFrame();
    if (const std::string problem = installation.take(); !problem.empty()) {
        logger::error("{}", problem);
        co_return;
    }
    settings::setInt(versionKey, *version);
    settings::saveSoon();
}

} // namespace nursery
