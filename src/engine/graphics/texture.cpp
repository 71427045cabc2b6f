#include "engine/graphics/texture.h"

#include <GLES3/gl3.h>

#include <future>
#include <set>

#include "engine/base/faults.h"
#include "engine/graphics/texture_storage.h"
#include "engine/storage/files.h"

namespace nursery {
namespace {

/// Smaller copies than this would blend the neighbours on an atlas page.
constexpr int lastMipmap = 2;

struct Registry {
    std::set<Texture*> living;
    std::map<std::filesystem::path, std::weak_ptr<Texture>> content;
};

Registry& registry() {
    // Never destroyed, as a static holder may let go of its texture later still.
    static Registry& all = *new Registry;
    return all;
}

std::size_t byteCount(const Bitmap& bitmap) {
    return std::size_t(bitmap.width) * bitmap.height * 4;
}

std::uint8_t toByte(float channel) {
    return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> toBytes(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// A texture's pixels, then any smaller copies; transparent ones where there is a fault.
struct Reading {
    std::vector<Bitmap> levels;
    std::string fault;

    std::vector<Bitmap> take() {
        if (!fault.empty()) faults::record(fault);
        return std::move(levels);
    }
};

Reading readFile(const Texture::Storage& storage) {
    Reading reading{{storage.bitmap}};
    try {
        const auto png = files::read(storage.file);
        if (!png) throw std::runtime_error("cannot be read");
        Bitmap read = decodePng(*png);
        if (read.width != storage.bitmap.width || read.height != storage.bitmap.height)
            throw std::runtime_error("is not of the size that the index gives");
        reading.levels[0] = std::move(read);
    } catch (const std::runtime_error& error) {
        reading.levels[0].bytes.resize(byteCount(storage.bitmap));
        reading.fault = storage.file.string() + ": " + error.what();
    }
    return reading;
}

Reading readForDevice(const Texture::Storage& storage) {
    Reading reading = storage.bitmap.bytes.empty() ? readFile(storage) : Reading{{storage.bitmap}};
    std::vector<Bitmap>& levels = reading.levels;
    premultiply(levels[0]);
    while (storage.mipmapped && levels.size() <= lastMipmap && byteCount(levels.back()) > 4)
        levels.push_back(halved(levels.back()));
    return reading;
}

void sendToDevice(Texture& texture, const std::vector<Bitmap>& levels) {
    Texture::Storage& storage = texture.storage();
    if (!storage.deviceId) glGenTextures(1, &storage.deviceId);
    glBindTexture(GL_TEXTURE_2D, storage.deviceId);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, storage.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.size()) - 1);
    for (GLint level = 0; const Bitmap& bitmap : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.bytes.data());
    }
    storage.stale = false;
}

void takeOffDevice(Texture::Storage& storage) {
    if (storage.deviceId) glDeleteTextures(1, &storage.deviceId);
    storage.deviceId = 0;
    storage.stale = true;
}

} // namespace

std::vector<std::uint8_t>& Texture::Storage::pixels() {
    if (bitmap.bytes.empty()) bitmap = std::move(readFile(*this).take()[0]);
    return bitmap.bytes;
}

Texture::Texture() : storage_(std::make_unique<Storage>()) {
    registry().living.insert(this);
}

Texture::~Texture() {
    takeOffDevice(*storage_);
    registry().living.erase(this);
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
    std::weak_ptr<Texture>& shared = registry().content[file];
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

void uploadTextures(std::span<Texture* const> textures) {
    std::vector<std::pair<Texture*, std::future<Reading>>> readings;
    for (Texture* texture : textures) {
        const Texture::Storage& storage = texture->storage();
        if (!storage.stale) continue;
        const auto policy = storage.bitmap.bytes.empty() ? std::launch::async : std::launch::deferred;
        readings.emplace_back(texture, std::async(policy, readForDevice, std::cref(storage)));
    }
    for (auto& [texture, reading] : readings) sendToDevice(*texture, reading.get().take());
}

void unloadTextures() {
    for (Texture* texture : registry().living) takeOffDevice(texture->storage());
}

std::vector<TexturePtr> heldContentTextures() {
    std::erase_if(registry().content, [](const auto& entry) { return entry.second.expired(); });
    std::vector<TexturePtr> held;
    for (const auto& [file, texture] : registry().content) held.push_back(texture.lock());
    return held;
}

std::size_t textureBytes() {
    std::size_t total = 0;
    for (const Texture* texture : registry().living) {
        const Texture::Storage& storage = texture->storage();
        for (int level = 0; level <= (storage.mipmapped ? lastMipmap : 0); ++level)
            total += byteCount(storage.bitmap) >> (2 * level);
    }
    return total;
}

} // namespace nursery
