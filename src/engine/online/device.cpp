#include "engine/online/device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/log.h"
#include "engine/online/deployment.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace nursery::device {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// A desktop application announces itself with an entry named after its id.
bool hasDesktopEntry(const std::string& packageId) {
    if (!files::isPlainName(packageId)) return false;
    std::istringstream folders(environment("XDG_DATA_HOME", environment("HOME", "") + "/.local/share") + ":" +
                               environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');)
        if (files::exists(fs::path(folder) / "applications" / (packageId + ".desktop"))) return true;
    return false;
}

bool hasNetworkInterface() {
    std::error_code error;
    for (fs::directory_iterator entry("/sys/class/net", error), end; entry != end; entry.increment(error)) {
        std::string state;
        std::ifstream(entry->path() / "operstate") >> state;
        if (entry->path().filename() != "lo" && (state == "up" || state == "unknown")) return true;
    }
    // Where the system does not tell, trying is the only way to know.
    return bool(error);
}

/// A server on the device itself can be reached without a network.
bool hasLocalServer() {
    const std::string& address = deployment::current().promotions.versionAddress;
    for (const char* host : {"://127.0.0.1", "://localhost", "://[::1]"})
        if (address.find(host) != std::string::npos) return true;
    return false;
}

/// The real device.
struct SystemHost : Host {
    SystemHost() {
        openLink = [](const std::string& link) {
            if (SDL_OpenURL(link.c_str()) != 0) logger::error("Cannot open {}: {}", link, SDL_GetError());
        };
        share = [](const std::string&, const std::string& text) { SDL_SetClipboardText(text.c_str()); };
        isInstalled = hasDesktopEntry;
        isOnline = [] { return hasLocalServer() || hasNetworkInterface(); };
    }
};

bool isWebLink(std::string_view link) {
    if (std::any_of(link.begin(), link.end(), [](unsigned char c) { return c <= ' '; })) return false;
    for (const std::string_view scheme : {"https://", "http://"})
        if (link.starts_with(scheme)) return link.size() > scheme.size();
    return false;
}

} // namespace

Host& host() {
    return perRun<SystemHost>();
}

void isolate() {
    host().openLink = [](const std::string& link) { logger::write("Opened " + link, false); };
    host().share = [](const std::string&, const std::string& text) { logger::write("Shared " + text, false); };
}

void openLink(const std::string& link) {
    if (isWebLink(link)) host().openLink(link);
}

void share(const std::string& title, const std::string& text) {
    if (!text.empty()) host().share(title, text);
}

void showMessage(const std::string& title, const std::string& text) {
    // A program run without a display on purpose must not wait for a click that nobody can make.
    const std::string driver = environment("SDL_VIDEODRIVER", "");
    if (driver == "offscreen" || driver == "dummy") return;
    // On X the box now and then fails before it opens, and opens at the next try.
    for (int tries = 0; tries < 3; ++tries)
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return;
}

bool isInstalled(const std::string& packageId) {
    return host().isInstalled(packageId);
}

bool isOnline() {
    return host().isOnline();
}

std::string applicationId() {
    const std::string& deployed = deployment::current().applicationId;
    return deployed.empty() ? "nursery" : deployed;
}

std::string id() {
    constexpr std::string_view key = "InstallationId";
    if (settings::getString(key).empty()) {
        // Not from the dice: two installations must differ, and a replay must not.
        std::random_device random;
        settings::setString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return settings::getString(key);
}

} // namespace nursery::device
