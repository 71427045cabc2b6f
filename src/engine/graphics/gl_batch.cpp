#include "engine/graphics/gl_batch.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <string_view>

#include "engine/graphics/changed_areas.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/texture_memory.h"
#include "engine/graphics/texture_storage.h"

namespace nursery {
namespace {

constexpr int unitCount = 8;
constexpr int noUnit = -1;
/// The most texels to a pixel that are still read from the full-size picture alone, with a margin for the driver's
/// reckoning: with the shader's bias of -0.6 and the nearest of the copies, the next is taken from 2^1.1 on.
constexpr float fullSizeTexelsPerPixel = 1.8f;

std::array<std::uint8_t, 4> premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
    const auto scaled = [&](float channel) {
        return std::uint8_t(std::lrint(std::clamp(channel, 0.0f, 1.0f) * alpha));
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
}

/// A software renderer compiles a program anew for each mixture of kinds of texture, which stops play for a moment.
/// So only textures of the usual kind share a call.
bool isOrdinary(const Texture& texture) {
    return texture.storage().mipmapped && !texture.repeats && !std::has_single_bit(unsigned(texture.width())) &&
           !std::has_single_bit(unsigned(texture.height()));
}

bool isPlain(const Material& material) {
    return material.shader != Material::maskShader && material.textureOffset == Vec2(0) &&
           !material.texture("_MainTex");
}

void clearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Mesa's software renderer pays more for each pixel that chooses among textures than for one that reads its own, and
/// little for a call. There a picture drawn larger than this, in pixels, has a call of its own, and the many small ones
/// still share theirs.
constexpr float largestShared = 128 * 128;

bool sharesOnlySmall() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

} // namespace

GlBatch::GlBatch() : sharesOnlySmall_(sharesOnlySmall()) {
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), at(offsetof(Corner, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), at(offsetof(Corner, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), at(offsetof(Corner, tint)));
    glVertexAttribIPointer(3, 1, GL_INT, sizeof(Corner), at(offsetof(Corner, unit)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glGenSamplers(2, fullSizeSamplers_);
    for (const GLuint sampler : fullSizeSamplers_) {
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = sampler == fullSizeSamplers_[0] ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }

    // A copy reads every texel at its centre, where the nearest one is the same pixel as four blended, for less work.
    glGenSamplers(1, &copySampler_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(copySampler_, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(copySampler_, wrap, GL_CLAMP_TO_EDGE);

    // Now, rather than with a stutter in the middle of play.
    for (const int units : {0, 1, unitCount})
        for (const bool fullSize : {false, true}) shaders_.use({.units = units, .fullSize = fullSize});
}

void GlBatch::begin(const Rect& viewport, const Rect& view, std::optional<Color> background, const Rect& area,
                    bool plain) {
    viewport_ = viewport;
    view_ = view;
    plain_ = plain;
    drawCalls_ = maskDepth_ = 0;
    writingMask_ = stencilClear_ = false;
    applyMask();
    glEnable(GL_SCISSOR_TEST);
    const Rect inside = intersection(area, viewport);
    if (background && (inside.min != area.min || inside.max != area.max)) {
        clips_ = {area};
        applyClip();
        clearTo(Color::black());
    }
    clips_ = {inside};
    applyClip();
    if (background) clearTo(*background);
    if (plain) clearStencil();
    glViewport(GLint(viewport.min.x), GLint(viewport.min.y), GLsizei(viewport.size().x), GLsizei(viewport.size().y));
}

int GlBatch::end() {
    flush();
    return drawCalls_;
}

// Drawn rather than blitted: Mesa's software renderer takes each blit as work of its own, and with one for each of a
// frame's twenty or so areas it kept some 10 MiB more at the title. Drawn, the copies are part of the areas' drawing.
void GlBatch::copy(unsigned picture, Vec2 size, std::span<const Rect> covers) {
    flush();
    const auto corner = [&](Vec2 pixel) {
        corners_.push_back(
            {(pixel - viewport_.min) / viewport_.size() * 2.0f - 1.0f, pixel / size, {255, 255, 255, 255}, 0});
    };
    for (const Rect& part : uncovered(clips_.back(), covers)) {
        for (const std::uint16_t index : quadIndices) indices_.push_back(std::uint32_t(corners_.size()) + index);
        corner(part.min);
        corner({part.max.x, part.min.y});
        corner(part.max);
        corner({part.min.x, part.max.y});
    }
    if (corners_.empty()) return;
    shaders_.use({.units = 1, .fullSize = true});
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindSampler(0, copySampler_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(corners_).size_bytes()), corners_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices_).size_bytes()), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_BLEND);
    corners_.clear();
    indices_.clear();
}

void GlBatch::sprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material) {
    if (sprite) triangles(sprite.texture, quadOf(sprite, toWorld, tint), quadIndices, material);
}

void GlBatch::triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices, const Material* material) {
    if (!isVisible(vertices, view_)) return;

    if (material && !isPlain(*material)) {
        drawMaterial(texture, vertices, indices, *material);
        return;
    }
    const Vec2 pixels = boundsOf(vertices).size() * viewport_.size() / view_.size();
    const int unit = unitFor(texture, sharesOnlySmall_ && pixels.x * pixels.y > largestShared);
    // A call reads its textures one way; what is drawn small has it take the way that suits all sizes.
    fullSize_ = (corners_.empty() || fullSize_) && !plain_ && isDrawnFullSize(texture, vertices, indices);
    append(vertices, indices, unit);
}

bool GlBatch::isDrawnFullSize(const TexturePtr& texture, std::span<const Vertex> vertices,
                              std::span<const std::uint16_t> indices) const {
    // Without smaller copies, every size reads the full picture.
    if (!texture || !texture->storage().mipmapped) return true;
    const Vec2 texels(texture->width(), texture->height()), pixelsPerUnit = viewport_.size() / view_.size();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec2 across = (b.position - a.position) * pixelsPerUnit, up = (c.position - a.position) * pixelsPerUnit;
        const Vec2 texelsAcross = (b.uv - a.uv) * texels, texelsUp = (c.uv - a.uv) * texels;
        const float determinant = across.x * up.y - across.y * up.x;
        if (std::abs(determinant) < 1e-6f) continue;
        // The texels that one pixel's step to the right, and one upwards, passes over.
        const Vec2 perX = (texelsAcross * up.y - texelsUp * across.y) / determinant;
        const Vec2 perY = (texelsUp * across.x - texelsAcross * up.x) / determinant;
        constexpr float most = fullSizeTexelsPerPixel * fullSizeTexelsPerPixel;
        if (glm::dot(perX, perX) > most || glm::dot(perY, perY) > most) return false;
    }
    return true;
}

int GlBatch::unitFor(const TexturePtr& texture, bool large) {
    const auto place = [&] { return std::find(textures_.begin(), textures_.end(), texture); };
    const bool alone = texture ? textures_.size() == 1 && textures_[0] == texture : textures_.empty();
    const bool noRoom = texture && place() == textures_.end() && !textures_.empty() &&
                        (textures_.size() == unitCount || !isOrdinary(*texture) || !isOrdinary(*textures_[0]));
    if (!corners_.empty() && (((large || callHasLarge_) && !alone) || noRoom)) flush();
    callHasLarge_ = callHasLarge_ || large;
    if (!texture) return noUnit;
    if (place() == textures_.end()) textures_.push_back(texture);
    return int(place() - textures_.begin());
}

void GlBatch::append(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, int unit) {
    for (const std::uint16_t index : indices) indices_.push_back(std::uint32_t(corners_.size()) + index);
    const Vec2 centre = view_.centre(), toDevice = 2.0f / view_.size();
    for (const Vertex& vertex : vertices)
        corners_.push_back({(vertex.position - centre) * toDevice, vertex.uv, premultiplied(vertex.color), unit});
}

void GlBatch::drawMaterial(const TexturePtr& texture, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices, const Material& material) {
    flush();
    Rect part = boundsOf(vertices, &Vertex::uv);
    append(vertices, indices, 0);
    for (Corner& corner : corners_) corner.uv = (corner.uv - part.min) / glm::max(part.size(), 1e-6f);

    textures_ = {texture};
    if (const TexturePtr replacement = material.texture("_MainTex")) {
        textures_[0] = replacement;
        part = {Vec2(0), Vec2(1)};
    }
    // Only a mask material has paint; the others read one texture for a pixel.
    if (material.shader == Material::maskShader) {
        textures_.push_back(material.texture("_MainTexMiddle"));
        textures_.push_back(material.texture("_MaskTex"));
    }
    std::replace(textures_.begin(), textures_.end(), TexturePtr(), white_);

    const GLuint program = shaders_.use({.units = int(textures_.size()), .material = true, .cutOut = writingMask_});
    glUniform4f(glGetUniformLocation(program, "part"), part.min.x, part.min.y, part.size().x, part.size().y);
    glUniform2f(glGetUniformLocation(program, "offset"), material.textureOffset.x, material.textureOffset.y);
    submit(false);
}

void GlBatch::flush() {
    if (corners_.empty()) return;
    // A call without textures reads none.
    if (textures_.size() > 1) textures_.resize(unitCount, white_);
    shaders_.use({.units = int(textures_.size()), .cutOut = writingMask_, .fullSize = fullSize_});
    submit(fullSize_);
}

void GlBatch::submit(bool fullSize) {
    textureMemory::require(textures_);
    // What covers everything behind it needs no blending, which saves reading the pixels that it covers.
    const bool opaque = !writingMask_ && std::all_of(textures_.begin(), textures_.end(), [](const TexturePtr& t) {
        return t->storage().opaque;
    }) && std::all_of(corners_.begin(), corners_.end(), [](const Corner& corner) { return corner.tint[3] == 255; });
    if (opaque) glDisable(GL_BLEND);
    for (std::size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_[unit]->storage().deviceId);
        glBindSampler(GLuint(unit), fullSize ? fullSizeSamplers_[textures_[unit]->repeats ? 1 : 0] : 0);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(corners_).size_bytes()), corners_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices_).size_bytes()), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    if (opaque) glEnable(GL_BLEND);
    ++drawCalls_;
    corners_.clear();
    indices_.clear();
    textures_.clear();
    callHasLarge_ = false;
}

// The stencil holds the number of open masks that each pixel is inside.
void GlBatch::pushMask(const std::function<void()>& shape) {
    flush();
    if (maskDepth_ == 0 && !stencilClear_) clearStencil();
    stencilClear_ = false;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, maskDepth_, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    writingMask_ = true;
    shape();
    flush();
    writingMask_ = false;
    ++maskDepth_;
    applyMask();
}

void GlBatch::popMask() {
    if (maskDepth_ == 0) return;
    flush();
    if (maskDepth_ == 1) {
        clearStencil();
    } else {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        append(quadOf({.bounds = view_}, {}, {}), quadIndices, noUnit);
        flush();
        glEnable(GL_SCISSOR_TEST);
    }
    --maskDepth_;
    applyMask();
}

// Mesa's software renderer spends on clearing the stencil of a window about a quarter of what drawing a
// window-filling picture costs it, so the stencil is cleared, in the area alone, only before a mask is drawn there.
void GlBatch::clearStencil() {
    const Rect& area = clips_.front();
    glScissor(GLint(area.min.x), GLint(area.min.y), GLsizei(area.size().x), GLsizei(area.size().y));
    glClear(GL_STENCIL_BUFFER_BIT);
    applyClip();
    stencilClear_ = true;
}

void GlBatch::applyMask() const {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, maskDepth_, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    (maskDepth_ > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
}

void GlBatch::pushClip(const Rect& world) {
    flush();
    const auto toPixel = [&](Vec2 point) {
        return glm::round(viewport_.min + (point - view_.min) / view_.size() * viewport_.size());
    };
    clips_.push_back(intersection(clips_.back(), {toPixel(world.min), toPixel(world.max)}));
    applyClip();
}

void GlBatch::popClip() {
    if (clips_.size() < 2) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void GlBatch::applyClip() const {
    const Rect& clip = clips_.back();
    glScissor(GLint(clip.min.x), GLint(clip.min.y), GLsizei(clip.size().x), GLsizei(clip.size().y));
}

} // namespace nursery
