#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/storage/persist.h"

namespace nursery::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largestFile = 128 << 20;

/// What a draft's name adds to the name of the file that it will become.
constexpr std::string_view draftMark = ".draft";

/// Opens a draft that is this write's alone. What a killed program left under the name is never written through. -1
/// when none can be made.
int openDraft(const fs::path& file, fs::path& draft) {
    for (int tries = 0; tries < 100; ++tries) {
        draft = draftFor(file);
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

fs::path draftFor(const fs::path& file) {
    static std::atomic<unsigned long> drafts;
    return fs::path(file) += fmt::format("{}-{}-{}", draftMark, ::getpid(), drafts++);
}

std::optional<std::string> read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > largestFile) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

// No fsync: saves happen within a frame, and the rename alone keeps a killed process from leaving half a file.
bool write(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    fs::path draft;
    const int descriptor = openDraft(file, draft);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes);
    if (::close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) {
        persist::changed();
        return true;
    }
    fs::remove(draft, ignored);
    return false;
}

bool exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool removeTree(const fs::path& path) {
    std::error_code error;
    if (fs::remove_all(path, error) > 0) persist::changed();
    return !error;
}

bool replaceFolder(const fs::path& target, const fs::path& replacement) {
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        removeTree(replacement);
        return true;
    }
#endif
    // There is nothing to exchange with, or the file system cannot exchange.
    const fs::path former = fs::path(target) += ".former";
    removeTree(former);
    const bool movedAside = std::rename(target.c_str(), former.c_str()) == 0;
    if (std::rename(replacement.c_str(), target.c_str()) != 0) {
        if (movedAside) std::rename(former.c_str(), target.c_str());
        return false;
    }
    removeTree(former);
    persist::changed();
    return true;
}

void removeDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto mark = name.rfind(draftMark);
        // The bare mark is where earlier versions of the game kept a draft.
        const bool isDraft = mark != std::string::npos && mark > 0 &&
                             (mark + draftMark.size() == name.size() || name[mark + draftMark.size()] == '-');
        if (isDraft) removeTree(entry->path());
    }
}

bool isPlainName(std::string_view name) {
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isOdd);
}

} // namespace nursery::files
