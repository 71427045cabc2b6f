#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/atlas.h"
#include "foundations/config/config.h"

namespace nursery {

/// One part of a pyjama template: a sleeve, the top or the bottom. It takes a colour and a pattern, and dresses one
/// slot of the baby. Its pictures have their pivots in the middle.
class PartDrawClothes : public Component {
public:
    std::string slot, attachmentPath, regionName;
    /// The path of the region's atlas.
    std::string atlasRegion;
    /// The part's shape, in white.
    Sprite mainTex;
    /// Optional shading, of the shape's size.
    Sprite iconShadow;
    /// Ink and trimmings, which lie over everything.
    Sprite iconOutline;
    /// The end of the names of its cuts of the patterns.
    std::string namePattern;
    /// Starts out white.
    bool isAutoInit = false;
    /// Leaves its paint on the baby's material when it is destroyed.
    bool isSample = false;
    int idPattern = -1;

    /// For the builder: adds the mesh, its collider and the children. The paint is drawn at `order` and the two orders
    /// above it, on the UI's layer.
    void CreateMesh(int order, int outlineOrder);

    /// Makes `texture` the paint, or a new one for null; unless forced, only while there is none.
    void CreateMeshPaint(bool force, TexturePtr texture);
    /// The paint; null until it is made.
    TexturePtr GetTextureMain() const;
    void FloodFill(Color color);
    /// Shows a saved part, or for null a blank one.
    void SetCollection(TexturePtr texture);
    /// Replaces the pattern; -1 removes it.
    void CreatePattern(int id, TexturePtr texture);

    /// Puts the plain garment of a resource folder on the baby.
    void Wear(const std::string& folder);
    /// The same with paint on it. Gives what the bedroom needs to do likewise.
    Config::DrawWearPart SetAttachment(const TexturePtr& paint, const std::string& folder);
    void ResetWear();

    /// A new texture with the paint, in the part's size; white where there is none yet.
    TexturePtr copyOfPaint() const;
    /// These two change `source`, and give it back. A sticker's position is in the world.
    TexturePtr CombineTexturePattern(const TexturePtr& source) const;
    TexturePtr CombineTextureSticker(const TexturePtr& source, float ratioScale, const Texture& sticker,
                                     Vec2 position) const;

    /// Texture pixels to the design pixel.
    float density() const;

    void onStart() override;
    void onDestroy() override;

private:
    SpriteRenderer& addLayer(std::string name, Sprite sprite, int order);
    /// The screen, measured in the part's texture pixels.
    Vec2 canvasSize() const;

    Ref<MeshRenderer> meshRenderer;
    Ref<SpriteRenderer> pattern;
    MaterialPtr materialBackup;
};

} // namespace nursery
