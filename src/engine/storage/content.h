#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/storage/json_fwd.h"

/// The baked content folder: what it holds under each resource path, and in which file.
namespace nursery::content {

enum class Kind { Sprite, Clip, Rig, Record };

/// Rows of a sprite, from `corner`'s row, and the runs of their columns, each from its left to past its right.
struct Band {
    int top = 0, bottom = 0;
    std::vector<std::pair<int, int>> runs;
};

/// Where a baked sprite lies. Measures are in pixels of its page, from the top left.
struct SpriteEntry {
    std::filesystem::path page; ///< A PNG with straight alpha.
    Vec2 pageSize;
    Vec2 corner, size;
    Vec2 pivot;      ///< From `corner`.
    float scale = 1; ///< Page pixels to the design pixel.
    /// From `corner`: a part that every read of the picture finds opaque, at any size. Empty where there is none.
    Rect opaque;
    /// Bands outside which every read of the picture finds it wholly clear: at any size, and at its full size or
    /// larger. Empty where they would spare little.
    std::vector<Band> shape, fullSizeShape;
};

/// A baked sound or piece of music.
struct ClipEntry {
    std::filesystem::path file;
    float seconds = 0;
    bool loops = false; ///< Its end runs into its start without a seam.
};

/// The content folder that belongs to the running program, in a build tree or installed.
std::filesystem::path locate();

/// How far the files that a scene needs have come.
enum class Arrival {
    Here,    ///< All are in the content folder.
    Coming,  ///< Some are still on their way.
    Failing, ///< The download of some keeps failing. It is still tried, and may yet succeed.
};

/// Where the files that a scene needs stand: the answer that this run was given with `replaceArrival`, or else the
/// platform's. They are always here on the desktop; the page of the browser build downloads the content in packages,
/// and on being asked fetches a scene's packages first.
Arrival arrival(std::string_view scene);

/// Gives this run another answer for `arrival`, such as that of a stand-in for the page's downloads.
void replaceArrival(std::function<Arrival(std::string_view scene)> answer);

/// The platform's own answer.
Arrival platformArrival(std::string_view scene);

/// Whether a content file is still on its way: the browser build's page may not have it yet. Its readers take it
/// then as absent for now, and not as a fault. Never on the desktop.
bool isComing(const std::filesystem::path& file);

/// Reads the folder's index. Throws std::runtime_error naming the file when it is absent or malformed.
void open(const std::filesystem::path& folder);

/// The open folder; fonts lie in its "fonts".
const std::filesystem::path& folder();

/// Each gives nothing for an unknown resource path.
const SpriteEntry* findSprite(std::string_view path);
const ClipEntry* findClip(std::string_view path);
const Json* findRecord(std::string_view path);

/// A background's second bake, at one pixel to the design pixel; nothing for any other sprite.
const SpriteEntry* findCoarseSprite(std::string_view path);

/// The files that together make a rig, its base file first; none for an unknown path.
std::vector<std::filesystem::path> findRigFiles(std::string_view path);

/// A data record; a missing one is recorded as a fault and reads as an empty object.
const Json& record(std::string_view path);

/// The resource paths directly inside a resource folder, numbers in their natural order.
std::vector<std::string> list(Kind kind, std::string_view resourceFolder);

/// Every resource path of a kind.
std::vector<std::string> listAll(Kind kind);

} // namespace nursery::content
