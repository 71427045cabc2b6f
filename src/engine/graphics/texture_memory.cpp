#include "engine/graphics/texture_memory.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <future>
#include <map>
#include <utility>

#include "engine/base/faults.h"
#include "engine/base/heap.h"
#include "engine/base/job.h"
#include "engine/graphics/png_strips.h"
#include "engine/graphics/texture_storage.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"

namespace nursery::textureMemory {
namespace {

/// About as much as can be handed to the device between two frames unnoticed.
constexpr std::size_t bytesReadAhead = 2 << 20;

/// A texture's premultiplied pixels, then any smaller copies.
struct Levels {
    std::vector<Bitmap> bitmaps;
    std::string fault;
    bool opaque = false;
};

/// What a texture takes on the device. One that has a file is kept alive here, so that it is not read twice.
struct Resident {
    std::size_t bytes = 0;
    TexturePtr kept;
};

struct State {
    std::map<Texture*, Resident> residents;
    std::size_t bytes = 0;
    std::map<TexturePtr, std::future<Levels>> readings;
    std::uint64_t frame = 2;
    bool trimDue = false;
};

State& state() {
    // Never destroyed, as a static holder may let go of its texture later still.
    static State& all = *new State;
    return all;
}

std::size_t room() {
    // A large screen shows the full bake of its background, which must not crowd out the rest.
    return screenIsFine() ? roomInBytes * 3 / 2 : roomInBytes;
}

std::size_t bytesFor(const Texture& texture) {
    std::size_t total = 0;
    for (int level = 0; level <= (texture.storage().mipmapped ? lastMipmap : 0); ++level)
        total += std::size_t(texture.width() >> level) * (texture.height() >> level) * 4;
    return total;
}

/// Works on a copy of the storage, so that any thread may call it.
Levels prepare(Texture::Storage storage) {
    PictureFile picture{std::move(storage.bitmap)};
    if (picture.bitmap.bytes.empty()) picture = PictureFile::read(storage);
    premultiply(picture.bitmap);
    Levels levels{.fault = picture.fault, .opaque = isOpaque(picture.bitmap)};
    levels.bitmaps.push_back(std::move(picture.bitmap));
    while (storage.mipmapped && levels.bitmaps.size() <= lastMipmap && levels.bitmaps.back().bytes.size() > 4)
        levels.bitmaps.push_back(halved(levels.bitmaps.back()));
    return levels;
}

bool isOnlyInItsFile(const Texture& texture) {
    return texture.storage().stale && texture.storage().bitmap.bytes.empty();
}

bool suitsAnotherThread(const Texture& texture) {
    return isOnlyInItsFile(texture) && texture.storage().mipmapped;
}

void startReading(const TexturePtr& texture) {
    if (state().readings.contains(texture)) return;
    // Where no thread is to be had, the file is read when its pixels are needed. Asking for one there may never return.
    const auto policy = hasThreads ? std::launch::async | std::launch::deferred : std::launch::deferred;
    state().readings[texture] = std::async(policy, prepare, texture->storage());
}

/// A background goes from its file to the bound texture strip by strip, which spares a copy of its size.
bool sendInStrips(const Texture& texture) {
    const Texture::Storage& storage = texture.storage();
    const auto png = files::read(storage.file);
    if (!png) return false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Of a part of the file, only the rows and columns that it holds are sent.
    const bool whole = storage.fileSize == glm::ivec2(0);
    const glm::ivec2 fileSize = whole ? glm::ivec2(texture.width(), texture.height()) : storage.fileSize;
    const glm::ivec2 corner = storage.fileCorner, end = corner + glm::ivec2(texture.width(), texture.height());
    bool& opaque = texture.storage().opaque;
    opaque = true;
    return decodePngInStrips(*png, fileSize.x, fileSize.y, [&](Bitmap& strip, int bottom) {
        const int from = std::max(bottom, corner.y), to = std::min(bottom + strip.height, end.y);
        if (from >= to) return;
        Bitmap rows = whole ? std::move(strip) : part(strip, corner.x, from - bottom, end.x - corner.x, to - from);
        opaque = opaque && isOpaque(rows);
        premultiply(rows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from - corner.y, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.bytes.data());
    });
}

/// False where the picture's file is still coming: it is clear until it is sent again.
bool sendLevels(const TexturePtr& texture) {
    auto reading = state().readings.extract(texture);
    const Levels levels = reading && isOnlyInItsFile(*texture) ? reading.mapped().get() : prepare(texture->storage());
    const bool coming = !levels.fault.empty() && content::isComing(texture->storage().file);
    if (!levels.fault.empty() && !coming) faults::record(levels.fault);
    texture->storage().opaque = levels.opaque;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.bitmaps.size()) - 1);
    for (GLint level = 0; const Bitmap& bitmap : levels.bitmaps) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.bytes.data());
    }
    return !coming;
}

void send(const TexturePtr& texture) {
    Texture::Storage& storage = texture->storage();
    if (!storage.deviceId) {
        glGenTextures(1, &storage.deviceId);
        state().residents[texture.get()] = {bytesFor(*texture), storage.file.empty() ? nullptr : texture};
        state().bytes += bytesFor(*texture);
    }
    glBindTexture(GL_TEXTURE_2D, storage.deviceId);
    const GLint wrap = texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, storage.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    storage.stale =
        (storage.mipmapped || !isOnlyInItsFile(*texture) || !sendInStrips(*texture)) && !sendLevels(texture);
}

/// Unloads what has not been drawn for longest. What this frame or the last has drawn stays.
void makeRoom(std::size_t needed) {
    while (state().bytes + needed > room()) {
        Texture* oldest = nullptr;
        std::uint64_t drawn = state().frame - 1;
        for (const auto& [texture, resident] : state().residents) {
            if (texture->storage().lastDrawn >= drawn) continue;
            oldest = texture;
            drawn = texture->storage().lastDrawn;
        }
        if (!oldest) return;
        unload(*oldest);
    }
}

/// Hands the device what has been read ahead; false while some of it is still being read.
bool finishReadings() {
    auto& readings = state().readings;
    while (!readings.empty()) {
        const TexturePtr texture = readings.begin()->first;
        if (readings.begin()->second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        if (state().bytes + bytesFor(*texture) <= room()) send(texture);
        readings.erase(texture);
    }
    return true;
}

void readAhead() {
    std::size_t started = 0;
    for (const TexturePtr& texture : heldContentTextures()) {
        if (!suitsAnotherThread(*texture) || state().bytes + started + bytesFor(*texture) > room()) continue;
        startReading(texture);
        started += bytesFor(*texture);
        if (started >= bytesReadAhead) return;
    }
}

} // namespace

void require(std::span<const TexturePtr> textures) {
    for (const TexturePtr& texture : textures) {
        texture->storage().lastDrawn = state().frame;
        if (textures.size() > 1 && suitsAnotherThread(*texture)) startReading(texture);
    }
    for (const TexturePtr& texture : textures) {
        if (!texture->storage().deviceId) makeRoom(bytesFor(*texture));
        if (texture->storage().stale) send(texture);
    }
}

void keep(const Texture& texture) {
    texture.storage().lastDrawn = state().frame;
}

void endFrame() {
    ++state().frame;
    makeRoom(0);
    // Only now, when the new scene's pictures have taken what they can of the old one's memory.
    if (std::exchange(state().trimDue, false)) heap::trim();
    if (finishReadings()) readAhead();
}

void dropUnheld() {
    state().readings.clear();
    std::vector<Texture*> unheld;
    for (const auto& [texture, resident] : state().residents)
        if (resident.kept.use_count() == 1) unheld.push_back(texture);
    for (Texture* texture : unheld) unload(*texture);
    state().trimDue = true;
}

void unload(Texture& texture) {
    // The entry may be the texture's last holder, so it lasts to the end of this function.
    const auto entry = state().residents.extract(&texture);
    if (!entry) return;
    state().bytes -= entry.mapped().bytes;
    Texture::Storage& storage = texture.storage();
    glDeleteTextures(1, &storage.deviceId);
    storage.deviceId = 0;
    storage.stale = true;
}

void unloadAll() {
    state().readings.clear();
    while (!state().residents.empty()) unload(*state().residents.begin()->first);
}

std::size_t bytes() {
    return state().bytes;
}

} // namespace nursery::textureMemory
