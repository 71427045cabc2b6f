/*
 * Keeps the designs of a template as four PNG files in a folder for each design, with a list of
 * the names in the settings. The list decides which designs LoadCollection looks for, and the
 * folder is derived from the name. Saving writes the pictures first and the list last, while
 * deleting takes the name off the list before it touches the folder.
 */
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "care/pyjama/design_name.h"
#include "care/pyjama/draw_clothes.h"
#include "engine/base/log.h"
#include "engine/base/ranges.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace nursery {
namespace {

constexpr int partCount = 4;

std::string keyOf(const std::string& templateId) {
    return "DrawClothes_" + templateId;
}

/// A quarter as wide and high. Each pixel is the mean of those it stands for, so that fine patterns stay whole.
TexturePtr thumbnailOf(Texture& picture) {
    constexpr int block = 4, channels = 4;
    // Columns and rows that do not fill a block are left out: 130 pixels become 32.
    const int width = picture.width() / block, height = picture.height() / block;
    // A side under 4 pixels would shrink to nothing, so such a picture is copied whole.
    if (width == 0 || height == 0) return picture.copy();
    TexturePtr small = Texture::create(width, height);
    const std::uint8_t* from = picture.editPixels().data();
    std::uint8_t* to = small->editPixels().data();
    const int stride = picture.width() * channels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The block's first byte. For x = 2 and y = 1 in a picture 100 wide it is 4 * (400 +
            // 8) = 1632, which is pixel 8 of row 4.
            const std::uint8_t* corner = from + block * (y * stride + x * channels);
            for (int channel = 0; channel < channels; ++channel) {
                // Index i walks through the 16 pixels row by row: 6 is row 1, column 2. The mean
                // is rounded down.
                int sum = 0;
                for (int i = 0; i < block * block; ++i)
                    sum += corner[i / block * stride + i % block * channels + channel];
                *to++ = std::uint8_t(sum / (block * block));
            }
        }
    }
    return small;
}

} // namespace

std::vector<std::string> DrawClothes::GetCollectionName() const {
    std::vector<std::string> names;
    // Base64 has no "|", so that sign can part the names. A setting that is still empty yields no
    // names.
    std::istringstream stored(settings::getString(keyOf(id)));
    for (std::string name; std::getline(stored, name, '|');)
        if (!name.empty()) names.push_back(name);
    return names;
}

void DrawClothes::storeNames(const std::vector<std::string>& names) {
    settings::setString(keyOf(id), fmt::format("{}", fmt::join(names, "|")));
    settings::saveSoon();
}

void DrawClothes::SetCollectionName(const std::string& name) {
    std::vector<std::string> names = GetCollectionName();
    // Two designs saved within one second share a name, and listing it twice would load the same
    // folder twice.
    if (name.empty() || ranges::count(names, name) > 0) return;
    names.push_back(name);
    storeNames(names);
}

std::filesystem::path DrawClothes::folderOf(const std::string& name) const {
    return dataFolder::path() / "DrawClothes" / id / name;
}

void DrawClothes::save(const SavedDesign& design) {
    const std::filesystem::path folder = folderOf(design.name);
    for (int index = 0; index < partCount; ++index)
        if (!SaveToCollection(*design.parts[index], folder, index))
            return logger::error("cannot write file={}/{}", folder.string(), index);
    // A failed write has returned by now, so a design with a missing picture does not get onto the
    // list.
    SetCollectionName(design.name);
}

std::optional<SavedDesign> DrawClothes::loadDesign(const std::string& name) const {
    // The name is about to become a path, so one that cannot name a folder of its own stops here.
    if (!designName::isValid(name)) return {};
    SavedDesign design{.name = name};
    for (int index = 0; index < partCount; ++index) design.parts[index] = LoadLocalFile(folderOf(name), index);
    // One unreadable picture drops the whole design, so callers can use all four parts without
    // checking them.
    if (ranges::count(design.parts, nullptr) > 0) return {};
    return design;
}

std::vector<SavedDesign> DrawClothes::LoadCollection() const {
    std::vector<SavedDesign> designs;
    for (const std::string& name : GetCollectionName()) {
        std::optional<SavedDesign> design = loadDesign(name);
        if (!design) continue;
        // Shrinking inside the loop means that only one design at a time is held at full size.
        for (TexturePtr& part : design->parts) part = thumbnailOf(*part);
        designs.push_back(std::move(*design));
    }
    return designs;
}

void DrawClothes::DeleteFile(const std::string& name) {
    // From here on idCollection is the design to delete, whether it was passed in or already
    // loaded.
    if (!name.empty()) idCollection = name;
    if (idCollection.empty()) return;
    std::vector<std::string> names = GetCollectionName();
    std::erase(names, idCollection);
    storeNames(names);
    // An invalid name still leaves the list, but its path may not be the folder of a single
    // design, so no files are removed.
    if (!designName::isValid(idCollection)) return;

    // A name with a "/" is a nested folder, so this one may hold another design's.
    const auto liesInside = [this](const std::string& other) { return other.starts_with(idCollection + "/"); };
    const std::filesystem::path folder = folderOf(idCollection);
    // With "ABCD/EFG" on the list, deleting "ABCD" removes only its files 0 to 3 and leaves the
    // folder "EFG" inside it.
    if (ranges::none_of(names, liesInside)) {
        files::removeTree(folder);
    } else {
        for (int index = 0; index < partCount; ++index) files::removeTree(folder / std::to_string(index));
    }
}

bool DrawClothes::SaveToCollection(const Texture& texture, const std::filesystem::path& folder, int index) {
    return SaveToLocalFile(folder, std::to_string(index), texture);
}

bool DrawClothes::SaveToLocalFile(const std::filesystem::path& folder, const std::string& fileName,
                                  const Texture& texture) {
    return files::write(folder / fileName, texture.toPng());
}

TexturePtr DrawClothes::LoadLocalFile(const std::filesystem::path& folder, int index) {
    const auto bytes = files::read(folder / std::to_string(index));
    // An absent file and an unreadable picture both end as null, which makes loadDesign give up
    // the design.
    TexturePtr texture = bytes ? Texture::fromPng(*bytes) : nullptr;
    if (!texture) logger::debug("not found file={}/{}", folder.string(), index);
    return texture;
}

} // namespace nursery
