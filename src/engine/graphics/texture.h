#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nursery {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture, freed with its last holder. Pixels count from the bottom left and have straight alpha.
class Texture {
public:
    /// A new picture of one colour.
    static TexturePtr create(int width, int height, Color fill = {0, 0, 0, 0});
    /// A PNG file of the content, shared by all who ask for it and read only when it is first needed.
    static TexturePtr ofContent(const std::filesystem::path& file, int width, int height);
    /// The same for a part of it, `size` pixels from `corner` up and right; its pixels count from that corner.
    static TexturePtr ofContentPart(const std::filesystem::path& file, glm::ivec2 fileSize, glm::ivec2 corner,
                                    glm::ivec2 size);
    /// Decodes a PNG. A bad one gives null, and the reason in `error`.
    static TexturePtr fromPng(std::string_view bytes, std::string* error = nullptr);

    ~Texture();

    int width() const;
    int height() const;

    /// Transparent outside the picture.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    /// Red, green, blue and alpha bytes, row by row from the bottom. Changes show from the next draw.
    std::vector<std::uint8_t>& editPixels();

    TexturePtr copy() const;
    std::string toPng() const;

    /// Whether texture coordinates beyond 0 to 1 wrap round.
    bool repeats = false;
    std::string name;

    /// The graphics module's own side of a texture.
    struct Storage;
    Storage& storage() const { return *storage_; }

private:
    Texture();
    std::unique_ptr<Storage> storage_;
};

} // namespace nursery
