/*
 * Records a frame's drawing calls as a list of commands, each with a key for what it draws and the
 * pixels it may touch, so that frames can be compared and redrawn in part. Calls between `begin`
 * and the queries append commands, and `clips_` and `masks_` hold the state that every new key
 * mixes in. `hideCovered` and `settle` then flag commands in place, and `settle` reads the
 * `hidden` flags, so hiding has to come first to count there. `replay`, `marks`, `covers` and
 * `stillCost` only read the finished list. Masks refer to their commands by index, not by pointer,
 * because the vector may move as it grows.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/graphics/copy_read.h"
#include "engine/graphics/gl_batch.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/sprite_shape.h"
#include "engine/graphics/texture_memory.h"
#include "engine/graphics/texture_storage.h"

namespace nursery {
namespace {

/// Beyond the corners, for the pixels that a triangle's edge touches.
constexpr float margin = 2;

// The result depends on order: mixing a and then b gives another seed than b and then a, as it
// must where drawing order changes the picture.
std::uint64_t mix(std::uint64_t seed, std::uint64_t value) {
    std::uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

// Takes eight bytes at a time, then the rest singly: 20 bytes make two words and four single
// bytes. The size goes in last, so that runs of different lengths, an empty one included, each
// leave their mark. Values are compared by their bits, so 0.0 and -0.0 give different keys, which
// costs a redraw at worst.
template <class Value>
std::uint64_t mixBytes(std::uint64_t seed, std::span<const Value> values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const std::size_t size = values.size_bytes();
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        seed = mix(seed, word);
    }
    for (; at < size; ++at) seed = mix(seed, bytes[at]);
    return mix(seed, size);
}

// Reads four floats on from `min.x`, so `Rect` must stay `min` followed directly by `max`, with
// nothing between.
std::uint64_t mixRect(std::uint64_t seed, const Rect& rect) {
    return mixBytes(seed, std::span(&rect.min.x, 4));
}

// Tells textures apart by the storage's serial and its count of edits, not by address or pixels.
// An edit thus changes the key of each command recorded with the texture afterwards.
std::uint64_t mixTexture(std::uint64_t seed, const TexturePtr& texture) {
    if (!texture) return mix(seed, 0);
    const Texture::Storage& storage = texture->storage();
    return mix(mix(mix(seed, storage.serial), storage.edits), texture->repeats);
}

std::uint64_t keyOf(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                    const Material* material) {
    std::uint64_t key = mixBytes(mixBytes(mixTexture(1, texture), vertices), indices);
    if (!material) return key;
    // The 2 marks that a material follows, so that having one changes the key even before its
    // contents are mixed in.
    key = mixBytes(mix(key, 2), std::span(material->shader.data(), material->shader.size()));
    key = mixBytes(key, std::span(&material->textureOffset.x, 2));
    for (const auto& [name, picture] : material->textures)
        key = mixTexture(mixBytes(key, std::span(name.data(), name.size())), picture);
    return key;
}

// Written as a negated comparison so that an area that is not a number counts as empty too.
bool isEmpty(const Rect& rect) {
    return !(areaOf(rect) > 0);
}

// Takes in the textures that a material reads beside the command's own; any of them may be null.
void keep(const TexturePtr& texture, const std::optional<Material>& material) {
    if (texture) textureMemory::keep(*texture);
    if (material)
        for (const auto& [name, picture] : material->textures)
            if (picture) textureMemory::keep(*picture);
}

} // namespace

void DrawList::begin(const Rect& viewport, const Rect& view, Trim trim) {
    viewport_ = viewport;
    view_ = view;
    trim_ = trim;
    commands_.clear();
    // The viewport is the outermost clip and `popClip` never removes it, so `clips_.back()` is
    // valid from here on.
    clips_ = {viewport};
    masks_.clear();
    inMaskShape_ = false;
}

void DrawList::sprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material) {
    if (!sprite) return;
    const std::size_t before = commands_.size();
    // A mesh gives its points as shares of the sprite's rectangle, from 0 to 1, and the same share
    // places both position and texture coordinate. With bounds from 10 to 30, a share of 0.25
    // lands on 10 * 0.75 + 30 * 0.25 = 15.
    if (const SpriteMesh* mesh = drawnMesh(sprite, toWorld, material)) {
        const Rect &at = sprite.bounds, &uv = sprite.uv;
        meshVertices_.clear();
        // Exact at the corners, as the whole rectangle's.
        for (const Vec2 share : mesh->points)
            meshVertices_.push_back({toWorld.point(at.min * (1.0f - share) + at.max * share),
                                     uv.min * (1.0f - share) + uv.max * share, tint});
        triangles(sprite.texture, meshVertices_, mesh->indices, material);
    } else {
        triangles(sprite.texture, quadOf(sprite, toWorld, tint), quadIndices, material);
    }
    // `triangles` drops what is out of view, and then the last command would be some other one, or
    // none. Covers that are already set come from a wholly opaque texture and need no second look.
    if (commands_.size() == before || inMaskShape_ || !isEmpty(commands_.back().covers) || isEmpty(sprite.opaque))
        return;
    // A picture that is opaque in part covers what that part does, where its pixels are still those of its file.
    const Texture& texture = *sprite.texture;
    if (texture.repeats || texture.storage().edits > 0) return;
    Sprite middle = sprite;
    middle.uv = intersection(sprite.opaque, sprite.uv);
    if (isEmpty(middle.uv)) return;
    // Carries a texture coordinate over to the sprite's rectangle. With `uv` from 0 to 0.5 and
    // bounds from 0 to 100, an opaque part from 0.125 to 0.375 becomes 25 to 75.
    const auto toBounds = [&](Vec2 uv) {
        return sprite.bounds.min + (uv - sprite.uv.min) / sprite.uv.size() * sprite.bounds.size();
    };
    middle.bounds = {toBounds(middle.uv.min), toBounds(middle.uv.max)};
    // Only `covers` changes here; the command still draws the whole sprite. The opaque part is
    // tested as a quad of its own, so it also works where the sprite was drawn as a mesh, which
    // `uprightPixels` would turn down.
    commands_.back().covers = intersection(
        uprightPixels(sprite.texture, quadOf(middle, toWorld, tint), quadIndices, material), clips_.back());
}

void DrawList::triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                         std::span<const std::uint16_t> indices, const Material* material) {
    if (!isVisible(vertices, view_)) return;
    Command& command = commands_.emplace_back(Command{
        .kind = Command::Kind::Triangles,
        .texture = texture,
        .vertices = {vertices.begin(), vertices.end()},
        .indices = {indices.begin(), indices.end()},
        .material = material ? std::optional(*material) : std::nullopt,
    });
    // The key is set before the return below because `pushMask` builds the mask's key from those
    // of its shape's commands.
    command.mark.key = mix(keyOf(texture, vertices, indices, material), context());
    // A mask's shape puts no pixels of its own on screen, so its marks stay empty, and `marks`,
    // `settle` and `hideCovered` pass over them.
    if (inMaskShape_) return;
    // Rounded outwards, then widened: 10.4 to 20.6 becomes 10 to 21, and with the margin 8 to 23.
    // Too large a mark only costs drawing, while too small a one would leave old pixels standing.
    Rect bounds = toPixels(boundsOf(vertices));
    bounds = {glm::floor(bounds.min) - margin, glm::ceil(bounds.max) + margin};
    command.mark.pixels = intersection(bounds, clips_.back());
    if (texture && texture->storage().opaque)
        command.covers = intersection(uprightPixels(texture, vertices, indices, material), clips_.back());
}

const SpriteMesh* DrawList::drawnMesh(const Sprite& sprite, const Affine& toWorld, const Material* material) const {
    // Only what is drawn as it is, with pixels that are still those of its file: not through a material, which may
    // read elsewhere, nor into the shape of a mask.
    if (!sprite.shape || material || inMaskShape_) return nullptr;
    const Texture& texture = *sprite.texture;
    if (texture.repeats || texture.storage().edits > 0) return nullptr;
    const auto corners = quadOf(sprite, toWorld, {});
    const auto steps = texelSteps(corners[0], corners[1], corners[3], Vec2(texture.width(), texture.height()),
                                  viewport_.size() / view_.size());
    // Without smaller copies the full size is the only one to read. Otherwise `copyRead` must
    // answer exactly 0; no answer, or no steps to ask with, falls back to the shape that suits any
    // size.
    const bool fullSize = !texture.storage().mipmapped || (steps && copyRead(steps->first, steps->second, lastMipmap,
                                                                             trim_.copyMargin) == std::optional(0));
    const SpriteMeshes& meshes = fullSize ? sprite.shape->fullSize : sprite.shape->anySize;
    const SpriteMesh& mesh = trim_.on ? meshes.trimmed : meshes.whole;
    // Null has `sprite` draw the plain rectangle.
    return mesh.indices.empty() ? nullptr : &mesh;
}

Rect DrawList::uprightPixels(const TexturePtr& texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Material* material) const {
    // Only an upright rectangle of a picture that the device holds, at full tint, and drawn as it is: not into a mask,
    // nor through a material.
    if (!texture || material || !masks_.empty() || vertices.size() != 4 || indices.size() != quadIndices.size())
        return {};
    const Texture::Storage& storage = texture->storage();
    if (storage.stale || !storage.deviceId) return {};
    const Rect bounds = boundsOf(vertices);
    for (const Vertex& vertex : vertices) {
        // As the batch rounds the tint: anything below this blends.
        if (vertex.color.a < 254.5f / 255) return {};
        // Exact comparison is meant: a slightly turned rectangle has corners off its bounds and
        // fails, while a quarter turn or a flip keeps them there and passes.
        const bool atCorner = (vertex.position.x == bounds.min.x || vertex.position.x == bounds.max.x) &&
                              (vertex.position.y == bounds.min.y || vertex.position.y == bounds.max.y);
        if (!atCorner) return {};
    }
    if (!std::equal(indices.begin(), indices.end(), quadIndices.begin())) return {};
    // The pixels that lie wholly inside, and so are filled whatever the rounding.
    const Rect pixels = toPixels(bounds);
    // Rounded inwards, the opposite of a mark: 10.4 to 20.6 gives 11 to 20. A sliver from 10.2 to
    // 10.8 would give 11 to 10, so the outer `max` makes it 11 to 11, which is empty rather than
    // inside out.
    return {glm::ceil(pixels.min), glm::max(glm::ceil(pixels.min), glm::floor(pixels.max))};
}

// With the start at index 5 and two triangles at 6 and 7, `shapeEnd` is 8, the index of the
// `MaskShapeEnd` pushed next. The mask joins `masks_` only after its shape is recorded, so the
// shape's keys hold the outer masks but not this one.
void DrawList::pushMask(const std::function<void()>& shape) {
    const std::size_t begin = commands_.size();
    commands_.push_back({.kind = Command::Kind::MaskShapeBegin});
    inMaskShape_ = true;
    shape();
    inMaskShape_ = false;
    std::uint64_t key = 3;
    for (std::size_t i = begin + 1; i < commands_.size(); ++i) key = mix(key, commands_[i].mark.key);
    commands_[begin].shapeEnd = commands_.size();
    commands_.push_back({.kind = Command::Kind::MaskShapeEnd});
    masks_.emplace_back(key, begin);
}

// Gives the start of the mask the union of what its group draws, so that the group can be skipped
// or hidden by one test. A mask that is never popped keeps `groupEnd` at 0, which the other
// methods take as "still open". `begin` refers into `commands_`, so the push has to stay after its
// last use.
void DrawList::popMask() {
    if (masks_.empty()) return;
    Command& begin = commands_[masks_.back().second];
    begin.groupEnd = commands_.size();
    for (std::size_t i = begin.shapeEnd; i < commands_.size(); ++i) {
        const Rect& pixels = commands_[i].mark.pixels;
        if (isEmpty(pixels)) continue;
        begin.mark.pixels = isEmpty(begin.mark.pixels) ? pixels
                                                       : Rect{glm::min(begin.mark.pixels.min, pixels.min),
                                                              glm::max(begin.mark.pixels.max, pixels.max)};
    }
    masks_.pop_back();
    commands_.push_back({.kind = Command::Kind::PopMask});
}

void DrawList::pushClip(const Rect& world) {
    const Rect pixels = toPixels(world);
    // Each entry is already cut by the ones around it, so the last alone tells what may be drawn.
    // The command keeps the clip in the world, as the batch takes it.
    clips_.push_back(intersection(clips_.back(), {glm::round(pixels.min), glm::round(pixels.max)}));
    commands_.push_back({.kind = Command::Kind::PushClip, .clip = world});
}

void DrawList::popClip() {
    // The first entry is the viewport's, so a pop without a push is ignored and leaves no command
    // to upset the batch.
    if (clips_.size() < 2) return;
    clips_.pop_back();
    commands_.push_back({.kind = Command::Kind::PopClip});
}

// Walks from the bottom up and gathers the pixels of what moves. With settled A, unsettled B over
// it and settled C over B, A is still, but C must move: drawn in the layer, it would end up
// beneath B. Hidden commands are neither still nor in anyone's way.
void DrawList::settle(const std::function<bool(std::uint64_t key)>& isSettled) {
    std::vector<Rect> moving;
    const auto isOverMoving = [&](const Rect& pixels) {
        return std::any_of(moving.begin(), moving.end(), [&](const Rect& below) { return below.overlaps(pixels); });
    };
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        Command& command = commands_[i];
        command.still = false;
        if (command.kind == Command::Kind::MaskShapeBegin) {
            if (!isEmpty(command.mark.pixels) && !command.hidden) moving.push_back(command.mark.pixels);
            const std::size_t end = command.groupEnd ? command.groupEnd : commands_.size();
            // Stops at the group's last command, so that the outer loop's step lands on its
            // `PopMask`; an open mask takes the rest of the list with it.
            for (; i + 1 < end; ++i) commands_[i + 1].still = false;
            continue;
        }
        if (command.kind != Command::Kind::Triangles || isEmpty(command.mark.pixels) || command.hidden) continue;
        command.still = isSettled(command.mark.key) && !isOverMoving(command.mark.pixels);
        if (!command.still) moving.push_back(command.mark.pixels);
    }
}

void DrawList::hideCovered() {
    // Of what covers, the largest, which are all that hide much.
    constexpr std::size_t mostCovers = 8;
    std::vector<std::pair<float, std::size_t>> covers;
    for (std::size_t i = 0; i < commands_.size(); ++i)
        if (const float area = areaOf(commands_[i].covers); area > 0) covers.emplace_back(area, i);
    // Sorts by area, the largest first, so that the cut below drops the smallest.
    std::sort(covers.begin(), covers.end(), std::greater<>());
    if (covers.size() > mostCovers) covers.resize(mostCovers);
    if (covers.empty()) return;
    // The cover must come later in the list and hold the whole mark, margin included. A cover that
    // is itself hidden may still count, since what hides it lies later and holds its pixels too.
    const auto isCovered = [&](const Rect& pixels, std::size_t after) {
        return std::any_of(covers.begin(), covers.end(), [&](const auto& cover) {
            const Rect& over = commands_[cover.second].covers;
            return cover.second > after && over.min.x <= pixels.min.x && over.min.y <= pixels.min.y &&
                   pixels.max.x <= over.max.x && pixels.max.y <= over.max.y;
        });
    };
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        Command& command = commands_[i];
        if (command.kind == Command::Kind::MaskShapeBegin) {
            // A mask goes as a whole, with all that it holds, or not at all.
            if (!command.groupEnd) return;
            const bool hidden = !isEmpty(command.mark.pixels) && isCovered(command.mark.pixels, command.groupEnd);
            for (; i < command.groupEnd; ++i) commands_[i].hidden = hidden;
            // The inner loop ends on `PopMask`, and the outer loop's step would pass over it;
            // stepping back has it visited like any other command.
            --i;
            continue;
        }
        if (command.kind == Command::Kind::Triangles && !isEmpty(command.mark.pixels))
            command.hidden = isCovered(command.mark.pixels, i);
    }
}

float DrawList::stillCost(std::span<const Rect> areas) const {
    float cost = 0;
    for (const Command& command : commands_) {
        if (command.kind != Command::Kind::Triangles || !command.still) continue;
        float pixels = 0;
        // Areas that overlap are counted once for each, as each is drawn separately.
        for (const Rect& area : areas) pixels += areaOf(intersection(command.mark.pixels, area));
        if (!(pixels > 0)) continue;
        float texelsToAPixel = 1;
        // With smaller copies, the nearest of them is read.
        if (command.texture && !command.texture->storage().mipmapped) {
            const Vec2 texels = boundsOf(command.vertices, &Vertex::uv).size() *
                                Vec2(command.texture->width(), command.texture->height());
            const Vec2 drawn = toPixels(boundsOf(command.vertices)).size();
            // A 512 by 512 picture drawn at 128 by 128 passes over 262144 / 16384 = 16 texels a
            // pixel. One drawn larger than its size gives less than 1, which is raised to 1 below.
            if (drawn.x > 0 && drawn.y > 0) texelsToAPixel = texels.x * texels.y / (drawn.x * drawn.y);
        }
        cost += pixels * std::max(texelsToAPixel, 1.0f);
    }
    return cost;
}

// Clips are handed on even where nothing between them is drawn, so that the batch's pushes and
// pops stay paired. Call it once for each area; the list is left as it was.
void DrawList::replay(GlBatch& batch, const Rect& area, Layer layer) const {
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        switch (command.kind) {
            case Command::Kind::Triangles:
                if (isIn(command, layer) && command.mark.pixels.overlaps(area)) {
                    batch.triangles(command.texture, command.vertices, command.indices,
                                    command.material ? &*command.material : nullptr);
                } else {
                    keep(command.texture, command.material);
                }
                break;
            case Command::Kind::MaskShapeBegin:
                // `settle` never marks masked commands still, so the still layer can pass over
                // whole groups. An open mask has no pixels worked out, so it is drawn whatever the
                // area.
                if (layer == Layer::Still || command.hidden ||
                    (command.groupEnd && !command.mark.pixels.overlaps(area))) {
                    // Up to its pop, which the loop's step passes over.
                    const std::size_t end = command.groupEnd ? command.groupEnd : commands_.size();
                    // Ends on `PopMask`, which has to be skipped along with the push that was not
                    // made.
                    for (; i < end; ++i) keep(commands_[i].texture, commands_[i].material);
                    break;
                }
                batch.pushMask([&] {
                    for (std::size_t j = i + 1; j < command.shapeEnd; ++j)
                        batch.triangles(commands_[j].texture, commands_[j].vertices, commands_[j].indices,
                                        commands_[j].material ? &*commands_[j].material : nullptr);
                });
                // Moves on to `MaskShapeEnd`, so that the shape's triangles are not drawn again as
                // part of the picture.
                i = command.shapeEnd;
                break;
            case Command::Kind::MaskShapeEnd:
                break;
            case Command::Kind::PopMask:
                batch.popMask();
                break;
            case Command::Kind::PushClip:
                batch.pushClip(command.clip);
                break;
            case Command::Kind::PopClip:
                batch.popClip();
                break;
        }
    }
}

void DrawList::keepTextures() const {
    for (const Command& command : commands_) keep(command.texture, command.material);
}

std::vector<Rect> DrawList::covers(Layer layer) const {
    std::vector<Rect> covers;
    for (const Command& command : commands_)
        if (command.kind == Command::Kind::Triangles && !isEmpty(command.covers) && isIn(command, layer))
            covers.push_back(command.covers);
    return covers;
}

// Masks have no mark of their own here: a changed shape shows in the keys of the triangles under
// it, through `context`.
std::vector<DrawList::Mark> DrawList::marks(Layer layer) const {
    std::vector<Mark> marks;
    for (const Command& command : commands_)
        if (command.kind == Command::Kind::Triangles && !isEmpty(command.mark.pixels) && isIn(command, layer))
            marks.push_back(command.mark);
    return marks;
}

// Maps `view_` onto `viewport_` without flipping, so `view_` must not be empty. With a view from 0
// to 20 and a viewport from 0 to 800, 5 becomes 200.
Rect DrawList::toPixels(const Rect& world) const {
    const auto toPixel = [&](Vec2 point) {
        return viewport_.min + (point - view_.min) / view_.size() * viewport_.size();
    };
    return {toPixel(world.min), toPixel(world.max)};
}

// Uses the clip as already cut and rounded, so different nestings that leave the same rectangle
// give the same key. Masks go in from the outermost to the innermost.
std::uint64_t DrawList::context() const {
    std::uint64_t key = mixRect(4, clips_.back());
    for (const auto& [mask, begin] : masks_) key = mix(key, mask);
    return key;
}

} // namespace nursery
