/*
 * Holds pictures as four bytes a pixel and loads those of content files late. Such a texture
 * starts with its size alone, and its file is decoded when the pixels are first asked for;
 * created, copied and decoded textures have their bytes from the start. A table of weak pointers
 * lets everyone who asks for the same file, or the same part of it, share one texture while
 * somebody holds it. Writing goes through one method that marks the texture as changed.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>

#include "engine/base/faults.h"
#include "engine/graphics/texture_memory.h"
#include "engine/graphics/texture_storage.h"
#include "engine/storage/files.h"

namespace nursery {
namespace {

/// By file, and for a part of one also by its corner and size.
using ContentTextures = std::map<std::tuple<std::filesystem::path, int, int, int, int>, std::weak_ptr<Texture>>;

ContentTextures& contentTextures() {
    static ContentTextures all;
    return all;
}

std::size_t byteCount(const Bitmap& bitmap) {
    // Widened before multiplying, as 30000 by 30000 pixels take 3.6 billion bytes, more than an
    // int holds.
    return std::size_t(bitmap.width) * bitmap.height * 4;
}

std::uint8_t toByte(float channel) {
    // Clamped first, since a value outside a byte's range would wrap round. 0.5 gives 127.5, which
    // rounds to 128.
    return std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::array<std::uint8_t, 4> toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

} // namespace

// The result has the size that the storage promises even on failure, when it is fully transparent
// and comes with a fault text. Recording that fault is left to the caller.
PictureFile PictureFile::read(const Texture::Storage& storage) {
    const int width = storage.bitmap.width, height = storage.bitmap.height;
    // A file size of zero means that the texture is the whole file.
    const glm::ivec2 fileSize = storage.fileSize == glm::ivec2(0) ? glm::ivec2(width, height) : storage.fileSize;
    try {
        const auto png = files::read(storage.file);
        if (!png) throw std::runtime_error("cannot be read");
        Bitmap bitmap = decodePng(*png);
        if (bitmap.width != fileSize.x || bitmap.height != fileSize.y)
            throw std::runtime_error("is not of the size that the index gives");
        if (fileSize == glm::ivec2(width, height)) return {std::move(bitmap)};
        return {part(bitmap, storage.fileCorner.x, storage.fileCorner.y, width, height)};
    } catch (const std::runtime_error& error) {
        Bitmap clear{width, height};
        clear.bytes.resize(byteCount(clear));
        return {std::move(clear), storage.file.string() + ": " + error.what()};
    }
}

std::vector<std::uint8_t>& Texture::Storage::pixels() {
    // No bytes means not loaded. A failed read leaves clear pixels and not an empty list, so the
    // file is not tried again and the fault not repeated on each call.
    if (bitmap.bytes.empty()) {
        PictureFile picture = PictureFile::read(*this);
        if (!picture.fault.empty()) faults::record(picture.fault);
        bitmap = std::move(picture.bitmap);
    }
    return bitmap.bytes;
}

Texture::Texture() : storage_(std::make_unique<Storage>()) {
    static std::atomic<std::uint64_t> made = 0;
    // Counts from 1, and no two textures get the same number, even when made on different threads.
    storage_->serial = ++made;
}

Texture::~Texture() {
    textureMemory::unload(*this);
}

TexturePtr Texture::create(int width, int height, Color fill) {
    TexturePtr texture(new Texture);
    Bitmap& bitmap = texture->storage_->bitmap;
    // At least one pixel, so that the bytes are never empty, which would make `pixels()` look for
    // a file.
    bitmap = {std::max(width, 1), std::max(height, 1)};
    bitmap.bytes.resize(byteCount(bitmap));
    const auto pixel = toBytes(fill);
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) std::copy_n(pixel.data(), 4, &bitmap.bytes[i]);
    return texture;
}

TexturePtr Texture::ofContent(const std::filesystem::path& file, int width, int height) {
    return ofContentPart(file, {width, height}, glm::ivec2(0), {width, height});
}

TexturePtr Texture::ofContentPart(const std::filesystem::path& file, glm::ivec2 fileSize, glm::ivec2 corner,
                                  glm::ivec2 size) {
    // A whole file goes by zeros in place of its size, so it is found whatever size is asked for;
    // the texture made first keeps its own. A part 30 by 40 at 10, 20 has the key 10, 20, 30, 40.
    const bool whole = corner == glm::ivec2(0) && size == fileSize;
    std::weak_ptr<Texture>& shared =
        contentTextures()[{file, corner.x, corner.y, whole ? 0 : size.x, whole ? 0 : size.y}];
    // An entry whose texture has gone gives null here and is filled again below.
    if (TexturePtr texture = shared.lock()) return texture;
    TexturePtr texture(new Texture);
    texture->name = file.stem();
    texture->storage_->file = file;
    // Only the size is set, so making the texture does not touch the file.
    texture->storage_->bitmap = {std::max(size.x, 1), std::max(size.y, 1)};
    if (!whole) {
        texture->storage_->fileSize = fileSize;
        texture->storage_->fileCorner = corner;
    }
    shared = texture;
    return texture;
}

TexturePtr Texture::fromPng(std::string_view bytes, std::string* error) {
    try {
        TexturePtr texture(new Texture);
        texture->storage_->bitmap = decodePng(bytes);
        return texture;
    } catch (const std::runtime_error& reason) {
        if (error) *error = reason.what();
        return nullptr;
    }
}

int Texture::width() const {
    return storage_->bitmap.width;
}

int Texture::height() const {
    return storage_->bitmap.height;
}

// Reading one pixel of a content texture may decode its whole file.
Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
    const std::uint8_t* bytes = &storage_->pixels()[(std::size_t(y) * width() + x) * 4];
    return {float(bytes[0]) / 255, float(bytes[1]) / 255, float(bytes[2]) / 255, float(bytes[3]) / 255};
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    std::copy_n(toBytes(color).data(), 4, &editPixels()[(std::size_t(y) * width() + x) * 4]);
}

// Call it anew for each round of changes: writes through a reference kept from earlier are not
// noted. The count of edits also stops `Sprite::within` from going back to the file.
std::vector<std::uint8_t>& Texture::editPixels() {
    storage_->stale = true;
    ++storage_->edits;
    return storage_->pixels();
}

// The copy has no file, only pixels of its own, so changing either texture leaves the other alone.
TexturePtr Texture::copy() const {
    TexturePtr texture(new Texture);
    texture->storage_->bitmap = {width(), height(), storage_->pixels()};
    texture->repeats = repeats;
    texture->name = name;
    return texture;
}

std::string Texture::toPng() const {
    // Called for its effect: the encoder takes the bitmap as it is, which may have no bytes yet.
    storage_->pixels();
    return encodePng(storage_->bitmap);
}

std::vector<TexturePtr> heldContentTextures() {
    // Entries leave the table only here. The list returned then keeps its textures alive as long
    // as it lasts.
    std::erase_if(contentTextures(), [](const auto& entry) { return entry.second.expired(); });
    std::vector<TexturePtr> held;
    for (const auto& [file, texture] : contentTextures()) held.push_back(texture.lock());
    return held;
}

} // namespace nursery
