/*
 * Turns one sheet into a job that bakes it to PNG pages and a JSON array describing each sprite on
 * them. Baking runs twice over the same steps, once for all sprites and once for large backgrounds
 * at scale 1. Each pass rasterises, packs, pastes the pictures onto their pages and records where
 * they lie.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "art/atlas.h"
#include "art/opaque.h"
#include "art/shape.h"
#include "job.h"

namespace nursery::bake {
namespace {

/// A sheet of just the backgrounds, at one pixel to the unit: that is all that a screen of the design's size shows.
Sheet coarseBackgrounds(Sheet sheet) {
    // Sprites without a box go too, as do those already at scale 1 or less, whose coarse copy
    // would save nothing.
    std::erase_if(sheet.sprites, [](const SpriteSource& sprite) {
        return !sprite.box || sprite.box->width < 1334 || sprite.scale <= 1;
    });
    for (SpriteSource& sprite : sheet.sprites) sprite.scale = 1;
    return sheet;
}

/// Each band as its top and bottom and then the left and right of each run.
void addShape(Json& entry, const char* key, const std::vector<Band>& bands) {
    if (bands.empty()) return;
    Json shape = Json::array();
    for (const Band& band : bands) {
        // A band from 0 to 8 with runs 2 to 10 and 30 to 40 becomes [0, 8, 2, 10, 30, 40].
        Json row{band.top, band.bottom};
        for (const auto& [left, right] : band.runs) row.insert(row.end(), {left, right});
        shape.push_back(std::move(row));
    }
    entry[key] = std::move(shape);
}

void addPages(Json& entries, const Sheet& sheet, const char* kind, const std::string& name, const fs::path& folder) {
    const std::vector<Picture> pictures = rasterise(sheet);
    int number = 0;
    for (const Page& page : pack(pictures)) {
        const std::string file = fmt::format("{}-{}.png", name, number++);
        Image image(page.width, page.height);
        for (const auto& [picture, x, y] : page.placements) {
            // On a page of its own a picture lies at (0, 0) and fills it, so the border falls
            // outside and is clipped.
            paste(image, picture->image, x, y, kBorder);
            Json entry{{"kind", kind},
                       {"path", picture->source.id},
                       {"file", file},
                       {"page", {page.width, page.height}},
                       {"corner", {x, y}},
                       {"size", {picture->image.width, picture->image.height}},
                       {"pivot", {picture->pivotX, picture->pivotY}},
                       {"scale", picture->source.scale}};
            if (const auto middle = opaqueMiddle(picture->image))
                entry["opaque"] = {middle->x, middle->y, middle->width, middle->height};
            // As drawn on a screen of the design's size.
            const double perScreenPixel = picture->source.scale;
            addShape(entry, "shape", shapeOf(picture->image, kAnySizeReach, perScreenPixel));
            addShape(entry, "fullSizeShape", shapeOf(picture->image, kFullSizeReach, perScreenPixel));
            entries.push_back(std::move(entry));
        }
        writePng(std::move(image), folder / file);
    }
}

Json bakeSheet(const Sheet& sheet, const std::string& name, const fs::path& folder) {
    Json entries = Json::array();
    addPages(entries, sheet, "sprite", name, folder);
    // The suffix keeps the coarse files from overwriting the others in the same folder. Both
    // entries of a background share its path, so the kind tells them apart.
    addPages(entries, coarseBackgrounds(sheet), "coarse-sprite", name + "-coarse", folder);
    return entries;
}

} // namespace

std::vector<Job> sheetJobs(const fs::path& source, const fs::path& assets) {
    const Sheet sheet = loadSheet(source, assets);
    if (sheet.sprites.empty())
        throw std::runtime_error("no top-level <g> has an id; name a file of shared shapes *.defs.svg");
    const std::string name = source.stem();
    // The name is in the key because it goes into the file names and entries. The closure copies
    // the sheet and name, so it can run after this function has returned.
    return {{.key = digest(BAKE_VERSION + name + sheet.rootAttributes + sheet.body),
             .make = [=](const fs::path& folder) { return bakeSheet(sheet, name, folder); }}};
}

} // namespace nursery::bake
