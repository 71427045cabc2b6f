/*
 * Unpacks a zip archive through a libzip that is loaded at run time, in two passes. The first
 * walks all entries and can refuse the archive before anything is written; the second writes them
 * into a draft folder beside the target. Only a complete draft is put in the target's place, so a
 * failure while checking or extracting leaves the target untouched. The helpers report trouble by
 * throwing a short reason, which `unpack` catches to delete the draft and throw again with the
 * file's name.
 */
#include "engine/storage/archive.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/base/shared_library.h"
#include "engine/storage/files.h"

namespace nursery::archive {
namespace {

namespace fs = std::filesystem;

// Empty files and folders fill a disk too.
constexpr std::size_t mostPathSteps = 20000;

// The functions of libzip that unpacking calls.
// clang-format off
#define NURSERY_ZIP_FUNCTIONS(X)                                                                                   \
    X(open) X(discard) X(get_num_entries) X(stat_index) X(file_get_external_attributes) X(fopen_index) X(fread)   \
    X(fclose)
// clang-format on

/// libzip, which the first archive loads: only a download brings one, and the library with what it stands on would
/// take some 1.5 MiB of memory for nothing.
struct Library : SharedLibrary {
// `decltype` takes each signature from zip.h without calling the function, so the pointers are
// typed without a link-time reference to libzip.
#define NURSERY_DECLARE(name) decltype(&::zip_##name) name = nullptr;
    NURSERY_ZIP_FUNCTIONS(NURSERY_DECLARE)
#undef NURSERY_DECLARE

    Library() : SharedLibrary(NURSERY_LIBZIP) {
// For `open` this gives `find(open, "zip_open")`, so each name in the list must be libzip's own
// without its prefix.
#define NURSERY_FIND(name) find(name, "zip_" #name);
        NURSERY_ZIP_FUNCTIONS(NURSERY_FIND)
#undef NURSERY_FIND
    }
};

/// Loads the library on the first call, from whichever thread makes it.
const Library& libzip() {
    static const Library loaded;
    return loaded;
}

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// An entry that has been found harmless.
struct Entry {
    zip_uint64_t index;
    fs::path path;
    // The size that the archive claims; `extract` holds the real data to it.
    zip_uint64_t size;
    // Told by a slash at the end of the name, not by the attributes.
    bool isFolder;
};

// A reason completes the message of `unpack`, in which "it" is the archive.
void require(bool condition, const char* reason) {
    if (!condition) throw std::runtime_error(reason);
}

// Rebuilds the path from its steps: "a//./b" becomes "a/b", while a ".." anywhere refuses the
// whole archive.
fs::path checkedPath(const std::string& name) {
    require(!name.empty() && name.front() != '/', "it holds an absolute path");
    fs::path path;
    std::istringstream steps(name);
    for (std::string step; std::getline(steps, step, '/');) {
        if (step.empty() || step == ".") continue;
        require(files::isPlainName(step), "it holds a path that may lead out of its folder");
        path /= step;
    }
    return path;
}

bool isFileOrFolder(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip().file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode. A mode of 0xA1FF masks to 0xA000, a symbolic link, and
    // is refused; 0 means that no type was recorded and passes.
    const auto type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

std::vector<Entry> checkedEntries(zip_t* zip) {
    std::vector<Entry> entries;
    zip_uint64_t room = largestContent;
    std::size_t steps = 0;
    const auto count = zip_uint64_t(libzip().get_num_entries(zip, 0));
    require(count > 0, "it is empty");
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        require(libzip().stat_index(zip, index, 0, &status) == 0 && status.name, "it is damaged");
        require(isFileOrFolder(zip, index), "it holds a link or a device");
        const std::string name = status.name;
        const fs::path path = checkedPath(name);
        // Counts every step, so "a/b/c.png" adds 3: folders that are only implied by a file's path
        // use up the limit too.
        steps += std::distance(path.begin(), path.end());
        // Comparing with the room that is left, instead of adding up sizes, cannot overflow,
        // however large a size an entry claims.
        require(status.size <= room && steps <= mostPathSteps, "it unpacks to too much");
        room -= status.size;
        entries.push_back({index, path, status.size, name.back() == '/'});
    }
    return entries;
}

void extract(zip_t* zip, const Entry& entry, const fs::path& target, const StopToken& stop) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(libzip().fopen_index(zip, entry.index, 0),
                                                                    libzip().fclose);
    require(source != nullptr, "an entry cannot be opened");
    std::ofstream output(target, std::ios::binary);
    std::vector<char> block(64 << 10);
    zip_uint64_t left = entry.size;
    // Reading on to the end has the checksum tested.
    while (const auto length = libzip().fread(source.get(), block.data(), block.size())) {
        // A read error gives a negative length, which also enters the loop, since only zero ends
        // it. Testing before the write keeps the output within the claimed size.
        require(length > 0 && zip_uint64_t(length) <= left, "an entry is damaged or larger than it claims");
        require(!stop.stop_requested(), "the game is ending");
        output.write(block.data(), length);
        left -= length;
    }
    require(left == 0, "an entry is cut short");
    // Closing flushes what is still buffered, so a full disk may show only after it.
    output.close();
    require(output.good(), "an entry cannot be written");
}

} // namespace

void unpack(const fs::path& file, const fs::path& folder, const StopToken& stop) {
    const fs::path draft = files::draftFor(folder);
    try {
        // Must come before the first call through the library's pointers, which a failed load does
        // not fill.
        require(libzip().fault().empty(), libzip().fault().c_str());
        const Zip zip(libzip().open(file.c_str(), ZIP_RDONLY, nullptr), libzip().discard);
        require(zip != nullptr, "it is not a zip archive");
        const auto entries = checkedEntries(zip.get());

        // Only a program that was killed can have left a draft of that name.
        require(files::removeTree(draft), "an earlier attempt is in the way");
        fs::create_directories(draft);
        for (const Entry& entry : entries) {
            // An archive need not list the folders that its files lie in, so each file's parents
            // are made here.
            fs::create_directories(draft / (entry.isFolder ? entry.path : entry.path.parent_path()));
            if (!entry.isFolder) extract(zip.get(), entry, draft / entry.path, stop);
        }
        require(files::replaceFolder(folder, draft), "its folder cannot be replaced");
    } catch (const std::exception& error) {
        files::removeTree(draft);
        throw std::runtime_error(fmt::format("{} was not unpacked: {}", file.string(), error.what()));
    }
}

} // namespace nursery::archive
