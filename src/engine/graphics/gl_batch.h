#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/batch.h"
#include "engine/graphics/shaders.h"
#include "engine/graphics/texture_storage.h"

namespace nursery {

/// The batch on OpenGL ES 3. One draw call spans several textures; a material, a mask or a clip ends it.
class GlBatch final : public Batch {
public:
    /// Needs a current context, which then owns what the batch makes in it.
    GlBatch();

    /// Shows `view` of the world in `viewport` of the bound framebuffer's pixels, and draws only in `area` of them,
    /// which it first clears to `background`, and to black outside the viewport; without one, it draws over what is
    /// there. A plain frame takes no shortcut that should give the same pixels, so that it can check them.
    void begin(const Rect& viewport, const Rect& view, std::optional<Color> background, const Rect& area,
               bool plain = false);
    /// Draws what is left, and gives the number of draw calls since `begin`.
    int end();
    /// Fills the area with the same pixels of `picture`, a texture of `size` pixels, the size of the framebuffer, but
    /// for what lies under `covers`, which what is drawn next fills. It is a copy, not counted among the draw calls.
    void copy(unsigned picture, Vec2 size, std::span<const Rect> covers = {});

    /// How near, in halvings, a picture may be drawn to the bound between two of its copies for the batch to tell
    /// which the driver reads.
    float copyMargin() const;

    void sprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material) override;
    void triangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                   const Material* material) override;
    void pushMask(const std::function<void()>& shape) override;
    void popMask() override;
    void pushClip(const Rect& world) override;
    void popClip() override;

private:
    /// A vertex as the device reads it.
    struct Corner {
        Vec2 position, uv;
        std::array<std::uint8_t, 4> tint; ///< Premultiplied.
        std::int32_t unit;
    };

    /// The unit that a texture, read at `copy`, has in the coming call, which may have to be a new one, as it must be
    /// for a `large` picture where calls share their textures only among small ones.
    int unitFor(const TexturePtr& texture, int copy, bool large);
    void append(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, int unit);
    /// The copy of its texture that the driver reads for every pixel of the triangles, where the batch can tell it: on
    /// Mesa's software renderer any, elsewhere the full size alone.
    std::optional<int> copyRead(const TexturePtr& texture, std::span<const Vertex> vertices,
                                std::span<const std::uint16_t> indices) const;
    void drawMaterial(const TexturePtr& texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Material& material);
    /// Draws what has been collected.
    void flush();
    /// The same with the program that is in use, reading the textures through samplers that set their copies where
    /// these are `copiesChosen`, or through their own.
    void submit(bool copiesChosen);
    /// Whether some triangle of the coming call has corners of different colours.
    bool tintBlends() const;
    /// Clears the stencil in the area that the batch draws in.
    void clearStencil();
    void applyMask() const;
    void applyClip() const;

    Shaders shaders_;
    /// Fills idle units, so its size is of the usual kind: no power of two.
    TexturePtr white_ = Texture::create(12, 12, Color::white());

    /// For textures read at full size only, which clamp and which repeat.
    unsigned fullSizeSamplers_[2] = {};
    /// For each copy, samplers that read it alone, which clamp and which repeat.
    unsigned copySamplers_[lastMipmap + 1][2] = {};
    /// For copies, which read each texel at its centre.
    unsigned copySampler_ = 0;
    /// Whether this is Mesa's software renderer, where a call shares its textures only among small pictures and the
    /// batch chooses the copies that pictures are read at.
    bool onMesaSoftware_;

    Rect viewport_, view_;
    bool plain_ = false;
    int drawCalls_ = 0;
    int maskDepth_ = 0;
    bool writingMask_ = false;
    /// Whether the stencil is clear in the area, as a mask that is not inside another needs it.
    bool stencilClear_ = false;
    std::vector<Rect> clips_; ///< In pixels; the first is the viewport.

    // The coming draw call.
    std::vector<Corner> corners_;
    std::vector<std::uint32_t> indices_;
    std::vector<TexturePtr> textures_;
    /// Of each unit, the copy that its texture is read at, where the call has `copiesChosen_`.
    std::vector<int> copies_;
    bool copiesChosen_ = false;
    bool callHasLarge_ = false;
};

} // namespace nursery
