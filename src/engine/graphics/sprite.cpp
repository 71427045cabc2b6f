/*
 * Makes sprites from the content index or from whole textures, and cuts smaller pieces out of
 * them. A lookup picks the bake that suits the screen, then turns the index's pixel rectangles,
 * which count rows from the top, into texture coordinates from the bottom and edges in world
 * units. Cutting goes the other way, from texture coordinates back to whole pixels: either to a
 * texture that covers only part of the content file, or to a copy of the pixels themselves.
 */
#include "engine/graphics/sprite.h"

#include "engine/base/faults.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/sprite_shape.h"
#include "engine/graphics/texture_storage.h"
#include "engine/storage/content.h"

namespace nursery {
namespace {

/// About as wide as the screen, with a page to itself: it is never drawn small.
bool isBackground(const content::SpriteEntry& entry) {
    // Dividing by the scale makes bakes comparable: 700 pixels at a scale of 0.5 count as 1400.
    return entry.size.x / entry.scale >= 1200 &&
           entry.size.x * entry.size.y >= 0.75f * entry.pageSize.x * entry.pageSize.y;
}

/// Of a background's two bakes, the coarse one is both smaller and crisper on a screen that shows no more than it has.
/// It also stands in for the fine one while that is still coming.
const content::SpriteEntry* entryForScreen(std::string_view path) {
    const content::SpriteEntry* coarse = content::findCoarseSprite(path);
    const content::SpriteEntry* fine = content::findSprite(path);
    // Without a coarse bake the answer is the fine one, which may be null.
    return coarse && (!screenIsFine() || !fine || content::isComing(fine->page)) ? coarse : fine;
}

/// Pixels kept beyond the edge of a part, so that smoothing near the edge blends what it always did.
constexpr int partMargin = 2;

} // namespace

// The smaller ratio decides, so both directions must have over 5 percent more pixels than the
// design. Densities of 2 and 1 do not count as fine.
bool screenIsFine() {
    const Vec2 density = screen::size() / Camera::designArea;
    return std::min(density.x, density.y) > 1.05f;
}

Sprite Sprite::load(std::string_view path) {
    Sprite sprite = find(path);
    if (!sprite) faults::missing("sprite", path);
    return sprite;
}

Sprite Sprite::find(std::string_view path) {
    const content::SpriteEntry* entry = entryForScreen(path);
    if (!entry) return {};
    Sprite sprite{std::string(path), Texture::ofContent(entry->page, int(entry->pageSize.x), int(entry->pageSize.y))};
    // The texture is shared by all who ask for this page, so the setting reaches them too.
    if (isBackground(*entry)) sprite.texture->storage().mipmapped = false;

    // On a page 100 high, a sprite 30 high whose top is at row 10 has its bottom edge at 100 - 10
    // - 30 = 60, so its uv runs from 0.6 to 0.9.
    const Vec2 corner(entry->corner.x, entry->pageSize.y - entry->corner.y - entry->size.y);
    sprite.uv = {corner / entry->pageSize, (corner + entry->size) / entry->pageSize};
    if (areaOf(entry->opaque) > 0) {
        const Vec2 opaqueCorner = corner + Vec2(entry->opaque.min.x, entry->size.y - entry->opaque.max.y);
        sprite.opaque = {opaqueCorner / entry->pageSize, (opaqueCorner + entry->opaque.size()) / entry->pageSize};
    }
    if (!entry->shape.empty() || !entry->fullSizeShape.empty())
        sprite.shape = std::make_shared<const SpriteShape>(
            SpriteShape{meshesOf(entry->shape, entry->size), meshesOf(entry->fullSizeShape, entry->size)});
    const Vec2 pivot(entry->pivot.x, entry->size.y - entry->pivot.y);
    // A bake at twice the scale has twice the pixels per unit, so both bakes of a sprite come out
    // equally large in the world.
    const float pagePixelsPerUnit = entry->scale * pixelsPerUnit;
    sprite.bounds = {-pivot / pagePixelsPerUnit, (entry->size - pivot) / pagePixelsPerUnit};
    return sprite;
}

std::vector<Sprite> Sprite::loadFolder(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& path : content::list(content::Kind::Sprite, folder)) sprites.push_back(load(path));
    return sprites;
}

Sprite Sprite::of(TexturePtr texture, float texturePixelsPerUnit) {
    if (!texture) return {};
    const Vec2 size = Vec2(texture->width(), texture->height()) / texturePixelsPerUnit;
    return {.path = texture->name, .texture = texture, .bounds = Rect::around(Vec2(0), size)};
}

Sprite Sprite::within(Rect area) const {
    // A part is read afresh from the file, so a texture without one, or one whose pixels were
    // edited, has to stay whole.
    if (!texture || texture->storage().file.empty() || texture->storage().edits > 0) return *this;
    const Texture::Storage& storage = texture->storage();
    const glm::ivec2 fileSize =
        storage.fileSize == glm::ivec2(0) ? glm::ivec2(texture->width(), texture->height()) : storage.fileSize;
    // This sprite's pixels in the file, and how many of them make a unit.
    const Vec2 pageSize(texture->width(), texture->height());
    // Counted in the file and not in the texture, so that a part can be cut from a part. Rounding
    // undoes the small errors of the division that made the uv.
    const Vec2 least = Vec2(storage.fileCorner) + glm::round(uv.min * pageSize);
    const Vec2 most = Vec2(storage.fileCorner) + glm::round(uv.max * pageSize);
    const Vec2 perUnit = (most - least) / bounds.size();

    // Rounds outwards, then adds the margin, but stays within the sprite. With 100 pixels to the
    // unit, a left edge at -1 and an area from 0.255, the place is 125.5, which becomes 125 and
    // then 123.
    const Vec2 from =
        glm::clamp(glm::floor(least + (area.min - bounds.min) * perUnit) - float(partMargin), least, most);
    const Vec2 to = glm::clamp(glm::ceil(least + (area.max - bounds.min) * perUnit) + float(partMargin), least, most);
    if (from == least && to == most) return *this;
    // The area misses the sprite, so the result keeps the path but has no texture.
    if (from.x >= to.x || from.y >= to.y) return {path};

    Sprite part = *this;
    part.texture = Texture::ofContentPart(storage.file, fileSize, glm::ivec2(from), glm::ivec2(to - from));
    part.texture->name = texture->name;
    part.texture->repeats = texture->repeats;
    part.texture->storage().mipmapped = storage.mipmapped;
    part.uv = {Vec2(0), Vec2(1)};
    // Both describe the old uv and the old edges, and would be wrong for the part.
    part.opaque = {};
    part.shape = nullptr;
    // Worked out from the rounded pixels, not from `area`, so that what is left stays exactly
    // where it was: 123 pixels in from -1 is 0.23.
    part.bounds = {bounds.min + (from - least) / perUnit, bounds.min + (to - least) / perUnit};
    return part;
}

TexturePtr Sprite::cutOut() const {
    if (!texture) return nullptr;
    const Vec2 pageSize(texture->width(), texture->height());
    const auto toPixel = [&](Vec2 at) { return glm::ivec2(glm::round(glm::clamp(at, 0.0f, 1.0f) * pageSize)); };
    const glm::ivec2 corner = toPixel(uv.min), size = toPixel(uv.max) - corner;

    // The new texture is at least one pixel each way, even for a sprite of no size, for which the
    // loop below copies nothing.
    TexturePtr cut = Texture::create(size.x, size.y);
    cut->name = name();
    const std::vector<std::uint8_t>& page = texture->storage().pixels();
    for (int y = 0; y < size.y && size.x > 0; ++y) {
        std::copy_n(&page[(std::size_t(corner.y + y) * texture->width() + corner.x) * 4], size.x * 4,
                    &cut->editPixels()[std::size_t(y) * size.x * 4]);
    }
    return cut;
}

} // namespace nursery
