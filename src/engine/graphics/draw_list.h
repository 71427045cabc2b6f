#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/batch.h"

namespace nursery {

class GlBatch;
struct SpriteMesh;

/// How a sprite with a shape is drawn: whole, as a plain frame draws it, or only where it may show anything; and by
/// the tighter shape of its full size where the copy that is read is surely that one, as the batch tells it within
/// `copyMargin` halvings.
struct Trim {
    bool on = false;
    float copyMargin = 0;
};

/// What a frame draws, taken down so that it can be compared with the frame before and drawn in part.
class DrawList final : public Batch {
public:
    /// What a command may change on screen, and a key that differs for anything that it draws differently.
    struct Mark {
        std::uint64_t key;
        /// In the window's pixels, from the bottom left.
        Rect pixels;
    };

    /// Empties the list for a frame that shows `view` of the world in `viewport` of the window's pixels.
    void begin(const Rect& viewport, const Rect& view, Trim trim = {});

    void sprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material) override;
    void triangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                   const Material* material) override;
    void pushMask(const std::function<void()>& shape) override;
    void popMask() override;
    void pushClip(const Rect& world) override;
    void popClip() override;

    /// Which of the commands to draw: all, or those of the still layer, or the rest, which go over it.
    enum class Layer { All, Still, Moving };

    /// Puts in the still layer each command that `isSettled` and that nothing outside the layer lies beneath, so that
    /// the layer, drawn first, and the rest over it make the same pixels as the whole list. What is masked moves.
    void settle(const std::function<bool(std::uint64_t key)>& isSettled);

    /// Leaves out what lies wholly under a later command that covers its pixels with opaque ones: it is not drawn, and
    /// it does not count as changed. A plain frame draws everything.
    void hideCovered();

    /// What drawing the still layer's commands in `areas` costs, in pixels, where a pixel that reads a texel costs one,
    /// and one of a picture without smaller copies drawn smaller, which reads texels further apart, costs as many as it
    /// passes over.
    float stillCost(std::span<const Rect> areas) const;

    /// Hands the batch what of `layer` touches `area`, in the window's pixels, and keeps the rest of the textures as if
    /// drawn.
    void replay(GlBatch& batch, const Rect& area, Layer layer = Layer::All) const;
    /// Keeps its textures on the device as if they had been drawn in this frame.
    void keepTextures() const;

    /// Those of the commands that draw pixels, in their order: all, or those of one layer.
    std::vector<Mark> marks(Layer layer = Layer::All) const;
    /// The pixels that commands of `layer` surely fill with opaque ones, and so whatever is drawn before them there.
    std::vector<Rect> covers(Layer layer) const;

private:
    struct Command {
        enum class Kind { Triangles, MaskShapeBegin, MaskShapeEnd, PopMask, PushClip, PopClip };
        Kind kind;
        TexturePtr texture;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::optional<Material> material;
        /// Of a clip, in the world.
        Rect clip;
        Mark mark{0, {}};
        /// Of the start of a mask: where its shape ends, where its group ends once the mask is taken off, and in
        /// `mark.pixels` what the group draws.
        std::size_t shapeEnd = 0, groupEnd = 0;
        /// Of triangles: the pixels that they surely fill with opaque ones, where they are sure to.
        Rect covers;
        bool still = false, hidden = false;
    };

    /// Whether a command of triangles is drawn as part of `layer`.
    static bool isIn(const Command& command, Layer layer) {
        return !command.hidden && (layer == Layer::All || command.still == (layer == Layer::Still));
    }

    Rect toPixels(const Rect& world) const;
    /// The pixels that lie wholly inside triangles that make an upright rectangle of a texture on the device, drawn
    /// as it is, or none. Where the texture is opaque there, they are filled with opaque pixels.
    Rect uprightPixels(const TexturePtr& texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Material* material) const;
    std::uint64_t context() const;
    /// The triangles that draw `sprite` where it may show anything, or whole where the list does not trim, or none
    /// where that is its rectangle.
    const SpriteMesh* drawnMesh(const Sprite& sprite, const Affine& toWorld, const Material* material) const;

    Rect viewport_, view_;
    Trim trim_;
    std::vector<Vertex> meshVertices_;
    std::vector<Command> commands_;
    std::vector<Rect> clips_;
    /// The keys of the masks that are open, and where each one's commands begin.
    std::vector<std::pair<std::uint64_t, std::size_t>> masks_;
    bool inMaskShape_ = false;
};

} // namespace nursery
