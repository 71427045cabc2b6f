/*
 * Offers sprites by region name from two sources. An atlas from `find` or `load` holds a folder
 * and looks its regions up as separate sprites; one from `parse` holds regions cut from a single
 * texture. `findRegion` tells them apart by whether `folder_` is set, and gives an empty sprite
 * for a region that a parsed atlas lacks.
 */
#include "engine/skeleton/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/base/faults.h"
#include "engine/skeleton/reading/place.h"

namespace nursery {
namespace {

constexpr std::string_view suffix = "_Atlas";

Sprite readRegion(const rigs::Place& region, const TexturePtr& texture, float scale) {
    region.allowKeys({"rect", "pivot"});
    const Vec2 page(texture->width(), texture->height());
    const auto rect = region.at("rect").items(4, 4);
    const Vec2 corner{rect[0].number(0, page.x), rect[1].number(0, page.y)};
    const Vec2 size{rect[2].number(1, page.x - corner.x), rect[3].number(1, page.y - corner.y)};
    const Vec2 pivot = region.find("pivot") ? region.at("pivot").point() : size * 0.5f;
    // The file measures y down from the top of the page, texture coordinates up from the bottom:
    // on a page of 100 by 100, the rect 10, 20, 30, 40 has its low corner at 10, 40.
    const Vec2 low{corner.x, page.y - corner.y - size.y};
    // For that rect the default pivot is 15, 20, which puts the corners at -15, -20 and 15, 20
    // before scaling.
    const Vec2 edge{-pivot.x, pivot.y - size.y};
    const float units = 1 / (scale * pixelsPerUnit);
    return {region.key(), texture, {low / page, (low + size) / page}, {edge * units, (edge + size) * units}};
}

} // namespace

AtlasPtr Atlas::find(std::string_view path) {
    if (!path.ends_with(suffix)) return nullptr;
    const std::string sprite(path.substr(0, path.size() - suffix.size()));
    if (!Sprite::find(sprite)) return nullptr;
    // All who hold an atlas at one time share its material.
    static std::map<std::string, std::weak_ptr<const Atlas>> held;
    // The map holds weak pointers and keeps no atlas alive; an expired entry is filled anew below.
    if (AtlasPtr atlas = held[sprite].lock()) return atlas;
    const auto atlas = std::make_shared<Atlas>();
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the folder is empty but
    // still set.
    const auto nameStart = sprite.rfind('/') + 1;
    atlas->folder_ = sprite.substr(0, nameStart);
    atlas->name_ = sprite.substr(nameStart);
    held[sprite] = atlas;
    return atlas;
}

AtlasPtr Atlas::load(std::string_view path) {
    AtlasPtr atlas = find(path);
    if (!atlas) faults::missing("atlas", path);
    return atlas;
}

AtlasPtr Atlas::parse(std::string_view file, std::string_view text, const TexturePtr& texture) {
    AtlasPtr result;
    faults::guarded([&] {
        const Json json = rigs::parseBounded(file, text);
        const rigs::Place place(json, std::string(file));
        if (!texture) place.fail("its picture is missing");
        place.allowKeys({"scale", "regions"});
        const float scale = place.find("scale") ? place.at("scale").number(0.01f, 100) : 1;
        const auto atlas = std::make_shared<Atlas>();
        atlas->name_ = texture->name;
        for (const rigs::Place& region : place.at("regions").members())
            atlas->regions_[region.key()] = readRegion(region, texture, scale);
        // Assigned last, so a failure while reading leaves the result null.
        result = atlas;
    });
    return result;
}

Sprite Atlas::findRegion(std::string_view region) const {
    if (folder_) return Sprite::find(*folder_ + std::string(region));
    const auto found = regions_.find(region);
    return found == regions_.end() ? Sprite{} : found->second;
}

} // namespace nursery
