#include "engine/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/base/faults.h"
#include "engine/graphics/texture_memory.h"
#include "engine/graphics/texture_storage.h"
#include "engine/storage/files.h"

namespace nursery {
namespace {

using ContentTextures = std::map<std::filesystem::path, std::weak_ptr<Texture>>;

ContentTextures& contentTextures() {
    static ContentTextures all;
    return all;
}

std::size_t byteCount(const Bitmap& bitmap) {
    return std::size_t(bitmap.width) * bitmap.height * 4;
}

std::uint8_t toByte(float channel) {
    return std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::array<std::uint8_t, 4> toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

} // namespace

PictureFile PictureFile::read(const std::filesystem::path& file, int width, int height) {
    try {
        const auto png = files::read(file);
        if (!png) throw std::runtime_error("cannot be read");
        Bitmap bitmap = decodePng(*png);
        if (bitmap.width != width || bitmap.height != height)
            throw std::runtime_error("is not of the size that the index gives");
        return {std::move(bitmap)};
    } catch (const std::runtime_error& error) {
        Bitmap clear{width, height};
        clear.bytes.resize(byteCount(clear));
        return {std::move(clear), file.string() + ": " + error.what()};
    }
}

std::vector<std::uint8_t>& Texture::Storage::pixels() {
    if (bitmap.bytes.empty()) {
        PictureFile picture = PictureFile::read(file, bitmap.width, bitmap.height);
        if (!picture.fault.empty()) faults::record(picture.fault);
        bitmap = std::move(picture.bitmap);
    }
    return bitmap.bytes;
}

Texture::Texture() : storage_(std::make_unique<Storage>()) {
    static std::atomic<std::uint64_t> made = 0;
    storage_->serial = ++made;
}

Texture::~Texture() {
    textureMemory::unload(*this);
}

TexturePtr Texture::create(int width, int height, Color fill) {
    TexturePtr texture(new Texture);
    Bitmap& bitmap = texture->storage_->bitmap;
    bitmap = {std::max(width, 1), std::max(height, 1)};
    bitmap.bytes.resize(byteCount(bitmap));
    const auto pixel = toBytes(fill);
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) std::copy_n(pixel.data(), 4, &bitmap.bytes[i]);
    return texture;
}

TexturePtr Texture::ofContent(const std::filesystem::path& file, int width, int height) {
    std::weak_ptr<Texture>& shared = contentTextures()[file];
    if (TexturePtr texture = shared.lock()) return texture;
    TexturePtr texture(new Texture);
    texture->name = file.stem();
    texture->storage_->file = file;
    texture->storage_->bitmap = {std::max(width, 1), std::max(height, 1)};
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

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
    const std::uint8_t* bytes = &storage_->pixels()[(std::size_t(y) * width() + x) * 4];
    return {float(bytes[0]) / 255, float(bytes[1]) / 255, float(bytes[2]) / 255, float(bytes[3]) / 255};
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    std::copy_n(toBytes(color).data(), 4, &editPixels()[(std::size_t(y) * width() + x) * 4]);
}

std::vector<std::uint8_t>& Texture::editPixels() {
    storage_->stale = true;
    ++storage_->edits;
    return storage_->pixels();
}

TexturePtr Texture::copy() const {
    TexturePtr texture(new Texture);
    texture->storage_->bitmap = {width(), height(), storage_->pixels()};
    texture->repeats = repeats;
    texture->name = name;
    return texture;
}

std::string Texture::toPng() const {
    storage_->pixels();
    return encodePng(storage_->bitmap);
}

std::vector<TexturePtr> heldContentTextures() {
    std::erase_if(contentTextures(), [](const auto& entry) { return entry.second.expired(); });
    std::vector<TexturePtr> held;
    for (const auto& [file, texture] : contentTextures()) held.push_back(texture.lock());
    return held;
}

} // namespace nursery
