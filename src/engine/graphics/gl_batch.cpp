#include "engine/graphics/gl_batch.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <string_view>

#include "engine/graphics/changed_areas.h"
#include "engine/graphics/copy_read.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/texture_memory.h"
#include "engine/graphics/texture_storage.h"

namespace nursery {
namespace {

constexpr int unitCount = 8;
constexpr int noUnit = -1;
/// How near, in halvings, a picture may be drawn to the bound between two of its copies for the batch to choose the
/// copy itself: on Mesa's software renderer, whose reckoning it follows, and elsewhere, where it chooses only the
/// full size, with room for the driver's own ways.
constexpr float softwareCopyMargin = 0.05f, generalCopyMargin = 0.25f;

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

bool isMesaSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

} // namespace

GlBatch::GlBatch() : onMesaSoftware_(isMesaSoftware()) {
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

    // Mesa's software renderer reckons the copy for each pixel, which costs it more than reading the one that a sampler
    // sets. The level is set a quarter inside its copy's bounds, so that every sampler of a call is of one kind to the
    // driver, which compiles a program for each mixture of kinds.
    for (int copy = 0; copy <= lastMipmap; ++copy) {
        glGenSamplers(2, copySamplers_[copy]);
        for (const GLuint sampler : copySamplers_[copy]) {
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            const GLint wrap = sampler == copySamplers_[copy][0] ? GL_CLAMP_TO_EDGE : GL_REPEAT;
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
            const float level = copy == 0 ? 0.25f : float(copy) - 0.25f;
            glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, level);
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, level);
        }
    }

    // A copy reads every texel at its centre, where the nearest one is the same pixel as four blended, for less work.
    glGenSamplers(1, &copySampler_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(copySampler_, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(copySampler_, wrap, GL_CLAMP_TO_EDGE);

    // Now, rather than with a stutter in the middle of play.
    for (const int units : {0, 1, unitCount})
        for (const bool chosen : {false, true}) shaders_.use({.units = units, .copiesChosen = chosen});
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
    shaders_.use({.units = 1, .copiesChosen = true});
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
    const std::optional<int> copy = plain_ ? std::nullopt : copyRead(texture, vertices, indices);
    // A call reads its textures one way: through samplers that set the copy where it is known for all of them, and
    // otherwise as the driver reckons it for each pixel, which suits all sizes. On the software renderer, where a call
    // costs little, a picture whose copy cannot be told has a call of its own rather than cost all the others more.
    if (onMesaSoftware_ && copy.has_value() != copiesChosen_) flush();
    const int unit = unitFor(texture, copy.value_or(0), onMesaSoftware_ && pixels.x * pixels.y > largestShared);
    copiesChosen_ = (corners_.empty() || copiesChosen_) && copy;
    append(vertices, indices, unit);
}

std::optional<int> GlBatch::copyRead(const TexturePtr& texture, std::span<const Vertex> vertices,
                                     std::span<const std::uint16_t> indices) const {
    // Without smaller copies, every size reads the full picture.
    if (!texture || !texture->storage().mipmapped) return 0;
    const Vec2 texels(texture->width(), texture->height()), pixelsPerUnit = viewport_.size() / view_.size();
    std::optional<int> copy;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto steps =
            texelSteps(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, pixelsPerUnit);
        if (!steps) continue;
        const std::optional<int> read = nursery::copyRead(steps->first, steps->second, lastMipmap, copyMargin());
        // Elsewhere only the full size is chosen; which smaller copy the driver reads is left to it.
        if (!read || (!onMesaSoftware_ && *read > 0) || (copy && read != copy)) return std::nullopt;
        copy = read;
    }
    return copy.value_or(0);
}

float GlBatch::copyMargin() const {
    return onMesaSoftware_ ? softwareCopyMargin : generalCopyMargin;
}

int GlBatch::unitFor(const TexturePtr& texture, int copy, bool large) {
    const auto place = [&] {
        for (std::size_t unit = 0; unit < textures_.size(); ++unit)
            if (textures_[unit] == texture && copies_[unit] == copy) return int(unit);
        return noUnit;
    };
    const bool alone = texture ? textures_.size() == 1 && place() == 0 : textures_.empty();
    const bool noRoom = texture && place() == noUnit && !textures_.empty() &&
                        (textures_.size() == unitCount || !isOrdinary(*texture) || !isOrdinary(*textures_[0]));
    if (!corners_.empty() && (((large || callHasLarge_) && !alone) || noRoom)) flush();
    callHasLarge_ = callHasLarge_ || large;
    if (!texture) return noUnit;
    if (place() == noUnit) {
        textures_.push_back(texture);
        copies_.push_back(copy);
    }
    return place();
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
    copies_.assign(textures_.size(), 0);

    const GLuint program = shaders_.use(
        {.units = int(textures_.size()), .material = true, .cutOut = writingMask_, .tintBlends = tintBlends()});
    glUniform4f(glGetUniformLocation(program, "part"), part.min.x, part.min.y, part.size().x, part.size().y);
    glUniform2f(glGetUniformLocation(program, "offset"), material.textureOffset.x, material.textureOffset.y);
    submit(false);
}

void GlBatch::flush() {
    if (corners_.empty()) return;
    // A call without textures reads none.
    if (textures_.size() > 1) {
        textures_.resize(unitCount, white_);
        copies_.resize(unitCount, 0);
    }
    shaders_.use({.units = int(textures_.size()),
                  .cutOut = writingMask_,
                  .copiesChosen = copiesChosen_,
                  .tintBlends = tintBlends()});
    submit(copiesChosen_);
}

bool GlBatch::tintBlends() const {
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const auto& tint = corners_[indices_[i]].tint;
        if (corners_[indices_[i + 1]].tint != tint || corners_[indices_[i + 2]].tint != tint) return true;
    }
    return false;
}

void GlBatch::submit(bool copiesChosen) {
    textureMemory::require(textures_);
    // What covers everything behind it needs no blending, which saves reading the pixels that it covers.
    const bool opaque = !writingMask_ && std::all_of(textures_.begin(), textures_.end(), [](const TexturePtr& t) {
        return t->storage().opaque;
    }) && std::all_of(corners_.begin(), corners_.end(), [](const Corner& corner) { return corner.tint[3] == 255; });
    if (opaque) glDisable(GL_BLEND);
    // Where all are read at full size, through samplers that have no smaller copies to choose from.
    const bool smaller = std::any_of(copies_.begin(), copies_.end(), [](int copy) { return copy > 0; });
    for (std::size_t unit = 0; unit < textures_.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_[unit]->storage().deviceId);
        const int wrap = textures_[unit]->repeats ? 1 : 0;
        glBindSampler(GLuint(unit), !copiesChosen ? 0
                                    : smaller     ? copySamplers_[copies_[unit]][wrap]
                                                  : fullSizeSamplers_[wrap]);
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
    copies_.clear();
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
