/*
 * Reads a content folder's index.json into maps by resource path and answers lookups from them.
 * `open` builds and checks a whole new index first and replaces the shared one as its last step,
 * so a malformed file leaves the earlier content in use. Lookups hand out pointers and references
 * into the shared maps, which end when `open` puts another index in place. The index is static and
 * outlasts a run, while a replaced answer for `arrival` belongs to the current run alone.
 */
#include "engine/storage/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/ranges.h"
#include "engine/scene/world.h"

namespace nursery::content {
namespace {

namespace fs = std::filesystem;

// `std::less<>` lets a lookup take a string_view without making a string of it. The map's order
// also keeps paths with a common prefix side by side, which `pathsStartingWith` relies on.
template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

/// What the index of a content folder says.
struct Index {
    fs::path folder;
    // Together with `folder` and `bytes`, tells `open` whether the index file is still the one it
    // has read.
    fs::file_time_type written;
    uintmax_t bytes = 0;
    ByPath<SpriteEntry> sprites, coarseSprites;
    ByPath<ClipEntry> clips;
    ByPath<std::vector<fs::path>> rigs;
    ByPath<Json> records;
};

// Empty until the first `open`, so lookups before it find nothing.
Index& current() {
    static Index index;
    return index;
}

/// The answer that a run puts in for where a scene's content stands; none leaves it to the platform.
struct ArrivalAnswer {
    std::function<Arrival(std::string_view scene)> answer;
};

// `at` throws when a number is absent, and `open` turns that into an error that names the index
// file.
Vec2 vectorOf(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

/// Bands that lie in order inside the sprite, each with runs in order inside it.
std::vector<Band> bandsOf(const Json& entry, const char* key, Vec2 size) {
    const auto found = entry.find(key);
    if (found == entry.end()) return {};
    std::vector<Band> bands;
    for (const Json& row : *found) {
        // A row is top, bottom, then pairs of left and right. [0, 4, 2, 5, 7, 9] covers rows 0 to
        // 3 in columns 2 to 4 and 7 to 8, since the bottom and right ends are exclusive.
        Band band{row.at(0).get<int>(), row.at(1).get<int>(), {}};
        bool fits = row.size() % 2 == 0 && band.top < band.bottom && band.bottom <= size.y &&
                    (bands.empty() ? band.top >= 0 : band.top >= bands.back().bottom);
        for (std::size_t at = 2; fits && at < row.size(); at += 2) {
            band.runs.emplace_back(row.at(at).get<int>(), row.at(at + 1).get<int>());
            const auto [left, right] = band.runs.back();
            // Runs need a gap between them, whereas bands may touch: after a run from 2 to 5, one
            // that starts at 5 is refused and one at 6 passes.
            fits = left < right && right <= size.x &&
                   (at == 2 ? left >= 0 : left > band.runs[band.runs.size() - 2].second);
        }
        // A band without runs is refused as well; wholly clear rows are to be left out instead.
        if (!fits || band.runs.empty())
            throw std::runtime_error(
                fmt::format("the {} of the sprite {} does not lie in order inside it", key, entry.at("path").dump()));
        bands.push_back(std::move(band));
    }
    return bands;
}

SpriteEntry spriteOf(const Json& entry, fs::path page) {
    SpriteEntry sprite{.page = std::move(page),
                       .pageSize = vectorOf(entry.at("page")),
                       .corner = vectorOf(entry.at("corner")),
                       .size = vectorOf(entry.at("size")),
                       .pivot = vectorOf(entry.at("pivot")),
                       .scale = entry.at("scale").get<float>()};
    if (const auto opaque = entry.find("opaque"); opaque != entry.end()) {
        // The index gives left, top, width and height, the Rect takes two corners: [2, 3, 10, 20]
        // becomes (2, 3) to (12, 23).
        const Vec2 corner(opaque->at(0).get<float>(), opaque->at(1).get<float>());
        sprite.opaque = {corner, corner + Vec2(opaque->at(2).get<float>(), opaque->at(3).get<float>())};
        const Rect whole{Vec2(0), sprite.size};
        if (!whole.contains(sprite.opaque.min) || !whole.contains(sprite.opaque.max))
            throw std::runtime_error("the opaque part of the sprite " + entry.at("path").dump() + " lies outside it");
    }
    sprite.shape = bandsOf(entry, "shape", sprite.size);
    sprite.fullSizeShape = bandsOf(entry, "fullSizeShape", sprite.size);
    // Lies just past the last pixel, so it may equal the page's size.
    const Vec2 far = sprite.corner + sprite.size;
    if (std::min({sprite.scale, sprite.size.x, sprite.size.y}) <= 0 || std::min(sprite.corner.x, sprite.corner.y) < 0 ||
        far.x > sprite.pageSize.x || far.y > sprite.pageSize.y) {
        throw std::runtime_error("the sprite " + entry.at("path").dump() + " does not lie on its page");
    }
    return sprite;
}

// Takes the entry as mutable because a record's value is moved out of it. A path listed twice
// keeps the later entry, except for rigs, which gather files.
void add(Index& index, Json& entry) {
    const auto kind = entry.at("kind").get<std::string>();
    const auto path = entry.at("path").get<std::string>();
    // Read only when called, since a record has no need of a "file".
    const auto file = [&] { return index.folder / entry.at("file").get<std::string>(); };
    if (kind == "sprite") {
        index.sprites[path] = spriteOf(entry, file());
    } else if (kind == "coarse-sprite") {
        index.coarseSprites[path] = spriteOf(entry, file());
    } else if (kind == "clip") {
        index.clips[path] = {file(), entry.at("seconds").get<float>(), entry.value("loops", false)};
    } else if (kind == "rig") {
        auto& files = index.rigs[path];
        // The base goes to the front and extensions to the back, so the base comes first wherever
        // the index lists it.
        files.insert(entry.value("extends", false) ? files.end() : files.begin(), file());
    } else if (kind == "record") {
        index.records[path] = std::move(entry.at("value"));
    } else {
        throw std::runtime_error("unknown kind \"" + kind + "\"");
    }
}

template <class Value>
const Value* find(const ByPath<Value>& values, std::string_view path) {
    const auto found = values.find(path);
    return found == values.end() ? nullptr : &found->second;
}

/// The text with every number padded to one length, so that "2" sorts before "10".
std::string naturalKey(const std::string& text) {
    constexpr size_t kDigits = 12;
    std::string key;
    for (size_t at = 0; at < text.size();) {
        // When the digits reach the end of the text the search gives `npos`, which `min` cuts to
        // the size.
        const size_t digits = std::min(text.find_first_not_of("0123456789", at), text.size()) - at;
        // "step2" becomes "step000000000002", which sorts before "step000000000010". Numbers of 12
        // digits or more stay as they are.
        if (digits > 0 && digits < kDigits) key.append(kDigits - digits, '0');
        // Without a digit here, one character is copied, so the loop always moves on.
        const size_t length = std::max<size_t>(digits, 1);
        key.append(text, at, length);
        at += length;
    }
    return key;
}

std::vector<std::string> pathsStartingWith(Kind kind, const std::string& prefix) {
    std::vector<std::string> paths;
    const auto collect = [&](const auto& values) {
        // All matches form one unbroken stretch from the lower bound on, so the first mismatch
        // ends the search. An empty prefix matches every path.
        for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it) {
            paths.push_back(it->first);
        }
    };
    if (kind == Kind::Sprite) collect(current().sprites);
    if (kind == Kind::Clip) collect(current().clips);
    if (kind == Kind::Rig) collect(current().rigs);
    if (kind == Kind::Record) collect(current().records);
    return paths;
}

} // namespace

void open(const fs::path& folder) {
    const fs::path file = folder / "index.json";
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("the file cannot be read");
        Index index{.folder = folder, .written = fs::last_write_time(file), .bytes = fs::file_size(file)};
        // Returning here also keeps pointers from earlier lookups valid.
        if (folder == current().folder && index.written == current().written && index.bytes == current().bytes) return;
        Json entries = Json::parse(in);
        if (!entries.is_array()) throw std::runtime_error("the file must hold an array");
        for (Json& entry : entries) add(index, entry);
        current() = std::move(index);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Arrival arrival(std::string_view scene) {
    const auto& answer = perRun<ArrivalAnswer>().answer;
    return answer ? answer(scene) : platformArrival(scene);
}

void replaceArrival(std::function<Arrival(std::string_view scene)> answer) {
    // An empty function brings the platform's answer back.
    perRun<ArrivalAnswer>().answer = std::move(answer);
}

const fs::path& folder() {
    return current().folder;
}

const SpriteEntry* findSprite(std::string_view path) {
    return find(current().sprites, path);
}

const SpriteEntry* findCoarseSprite(std::string_view path) {
    return find(current().coarseSprites, path);
}

const ClipEntry* findClip(std::string_view path) {
    return find(current().clips, path);
}

const Json* findRecord(std::string_view path) {
    return find(current().records, path);
}

std::vector<fs::path> findRigFiles(std::string_view path) {
    const auto* files = find(current().rigs, path);
    return files ? *files : std::vector<fs::path>();
}

const Json& record(std::string_view path) {
    // Static because a reference to it is returned.
    static const Json empty = Json::object();
    if (const Json* found = findRecord(path)) return *found;
    faults::missing("record", path);
    return empty;
}

std::vector<std::string> list(Kind kind, std::string_view resourceFolder) {
    std::string prefix(resourceFolder);
    // The slash keeps "ui" from matching "uikit/a".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths = pathsStartingWith(kind, prefix);
    // Drops what lies deeper: for "ui/", "ui/a" stays and "ui/a/b" goes.
    std::erase_if(paths, [&](const std::string& path) { return path.find('/', prefix.size()) != path.npos; });
    // "7" and "007" have equal keys, and the stable sort leaves them in the map's order.
    ranges::stable_sort(paths, {}, naturalKey);
    return paths;
}

// In plain text order, so "10" comes before "2", unlike in `list`.
std::vector<std::string> listAll(Kind kind) {
    return pathsStartingWith(kind, "");
}

} // namespace nursery::content
