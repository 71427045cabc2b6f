/*
 * Shows one part of a pyjama template and carries its paint to the baby. The paint is a texture in
 * the part's own material, seen through a mask cut from mainTex, while shadow, pattern and outline
 * are separate layers. For saving, copyOfPaint takes the paint out and the Combine methods draw
 * the decoration into that copy; SetAttachment then puts a texture on the baby's slot. CreateMesh
 * has to come first, since the paint and the layers depend on its meshRenderer.
 */
#include "care/pyjama/part_draw_clothes.h"

#include "care/pyjama/color_utils.h"
#include "care/pyjama/wear_sleep_scene.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/physics/collider.h"
#include "hub/baby/skelo_utils.h"

namespace nursery {
namespace {

constexpr const char* paintProperty = "_MainTexMiddle";
constexpr const char* maskProperty = "_MaskTex";
constexpr const char* garmentProperty = "_MainTex";

glm::ivec2 pixelSizeOf(const Sprite& sprite) {
    // The uv size is the sprite's share of its texture: 0.25 of a texture 1024 wide is 256 pixels.
    return glm::round(sprite.uv.size() * Vec2(sprite.texture->width(), sprite.texture->height()));
}

} // namespace

void PartDrawClothes::CreateMesh(int order, int outlineOrder) {
    node().name = mainTex.name();
    meshRenderer = node().add<MeshRenderer>(Mesh::of(mainTex));
    meshRenderer->sortingLayer = "UI";
    meshRenderer->sortingOrder = order;
    node().add<MeshCollider>(Shape::silhouette(mainTex));
    // The shadow lies one step above the paint, and CreatePattern takes the step above that.
    if (iconShadow) addLayer("shadow", iconShadow, order + 1).insideMasks = true;
    addLayer("outline", iconOutline, outlineOrder);
    // Clips the layers that have insideMasks set to the shape of the garment.
    node().addChild("mask").add<SpriteMask>(mainTex);
}

SpriteRenderer& PartDrawClothes::addLayer(std::string name, Sprite sprite, int order) {
    auto& layer = node().addChild(std::move(name)).add<SpriteRenderer>(std::move(sprite));
    layer.sortingLayer = meshRenderer->sortingLayer;
    layer.sortingOrder = order;
    return layer;
}

void PartDrawClothes::onStart() {
    if (!isAutoInit) return;
    CreateMeshPaint(false, nullptr);
    FloodFill(Color::white());
}

void PartDrawClothes::onDestroy() {
    // This is the material on the baby's slot that SetAttachment painted, and it is emptied in
    // place; a sample leaves it as it is.
    if (!isSample && materialBackup) *materialBackup = {};
}

void PartDrawClothes::CreateMeshPaint(bool force, TexturePtr texture) {
    // Without force an existing paint stays. With force only the paint texture is exchanged, and
    // the shader and the mask remain.
    if (meshRenderer->material && !force) return;
    const glm::ivec2 size = pixelSizeOf(mainTex);
    if (!texture) texture = Texture::create(size.x, size.y);
    if (!meshRenderer->material) {
        meshRenderer->material = std::make_shared<Material>();
        meshRenderer->material->shader = Material::maskShader;
        meshRenderer->material->textures[maskProperty] = mainTex.cutOut();
    }
    meshRenderer->material->textures[paintProperty] = std::move(texture);
}

TexturePtr PartDrawClothes::GetTextureMain() const {
    // Null until CreateMeshPaint has run. For copyOfPaint that means a white garment, but
    // FloodFill needs the texture to be there.
    return meshRenderer->material ? meshRenderer->material->texture(paintProperty) : nullptr;
}

void PartDrawClothes::FloodFill(Color color) {
    ColorUtils::FloodFill(GetTextureMain(), color);
}

void PartDrawClothes::SetCollection(TexturePtr texture) {
    // The pointer is copied and not moved, because the next line still asks whether a picture was
    // given.
    CreateMeshPaint(true, texture);
    if (texture) return;
    FloodFill(Color::white());
    CreatePattern(-1, nullptr);
}

void PartDrawClothes::CreatePattern(int id, TexturePtr texture) {
    if (pattern) {
        pattern->node().setActive(false);
        pattern->node().destroy();
        pattern = nullptr;
    }
    // An id of -1 ends here, with the old layer already removed.
    if (id == -1) return;
    idPattern = id;
    // Scaling by the density makes a pattern pixel as large as a paint pixel, which
    // CombineTexturePattern relies on when it pastes the pattern unscaled.
    pattern =
        addLayer("pattern", Sprite::of(std::move(texture), pixelsPerUnit * density()), meshRenderer->sortingOrder + 2);
    pattern->insideMasks = true;
    // Places the pattern after the shadow, if there is one, and before the outline and the mask.
    pattern->node().setSiblingIndex(iconShadow ? 1 : 0);
}

void PartDrawClothes::Wear(const std::string& folder) {
    // The atlas material is overwritten as a whole below, which clears any mask and paint set on
    // it before. SetAttachment therefore adds the new ones after this call.
    const AtlasPtr atlas = Atlas::load(atlasRegion);
    if (!atlas) return;
    *atlas->material() = {.textures = {{garmentProperty, Sprite::load(folder + "/" + regionName).cutOut()}}};
    MyUtils::SkeloUtils::SetAttachment(*WearSleepScene::ins->baby, slot, attachmentPath, regionName, atlas);
}

Config::DrawWearPart PartDrawClothes::SetAttachment(const TexturePtr& paint, const std::string& folder) {
    Wear(folder);
    Config::DrawWearPart worn{slot, attachmentPath, regionName, atlasRegion, nullptr, paint};
    Skeleton& baby = *WearSleepScene::ins->baby;
    // Without an attachment there is no material to paint, so the record goes back with a null
    // mask.
    if (!baby.findAttachment(slot)) return worn;

    materialBackup = baby.materialOf(slot);
    const Sprite ownMask = Sprite::find(folder + "/" + regionName + "Mask");
    // A garment that has no mask picture of its own uses its own texture as the mask.
    worn.mask = ownMask ? ownMask.cutOut() : materialBackup->texture(garmentProperty);
    materialBackup->shader = Material::maskShader;
    materialBackup->textures[maskProperty] = worn.mask;
    materialBackup->textures[paintProperty] = paint;
    return worn;
}

void PartDrawClothes::ResetWear() {
    MyUtils::SkeloUtils::OffSlot(*WearSleepScene::ins->baby, slot);
}

TexturePtr PartDrawClothes::copyOfPaint() const {
    // The copy comes out at the pixel size of mainTex, whether it is new, copied or scaled. The
    // shadow picture must have that size too, or AlphaBlend throws while a design is being saved.
    const glm::ivec2 size = pixelSizeOf(mainTex);
    const TexturePtr paint = GetTextureMain();
    if (!paint) return Texture::create(size.x, size.y, Color::white());
    if (glm::ivec2(paint->width(), paint->height()) == size) return paint->copy();
    return ColorUtils::ScaleTexture(*paint, size.x, size.y);
}

TexturePtr PartDrawClothes::CombineTexturePattern(const TexturePtr& source) const {
    // Shadow first and pattern second, as the layers lie on the screen. The given texture itself
    // is changed.
    if (iconShadow) ColorUtils::AlphaBlend(*source, *iconShadow.cutOut());
    if (pattern && pattern->sprite)
        ColorUtils::CombineTextures(*source, *source, *pattern->sprite.texture, Vec2(0), Vec2(0), canvasSize());
    return source;
}

TexturePtr PartDrawClothes::CombineTextureSticker(const TexturePtr& source, float ratioScale, const Texture& sticker,
                                                  Vec2 position) const {
    // Fractions are cut off: 101 pixels at a ratio of 0.5 become 50.
    const glm::ivec2 size = Vec2(sticker.width(), sticker.height()) * ratioScale;
    const TexturePtr scaled = ratioScale == 1 ? nullptr : ColorUtils::ScaleTexture(sticker, size.x, size.y);
    const Camera& camera = Camera::main();
    // The sticker's distance from this part in screen pixels, which CombineTextures turns into
    // paint pixels by means of canvasSize.
    const Vec2 offset = camera.worldToScreen(position) - camera.worldToScreen(node().worldPosition());
    ColorUtils::CombineTextures(*source, *source, scaled ? *scaled : sticker, offset, Vec2(0), canvasSize());
    return source;
}

float PartDrawClothes::density() const {
    // Paint pixels per unit of native width: 512 pixels over a width of 256 give 2.
    return float(pixelSizeOf(mainTex).x) / mainTex.nativeSize().x;
}

Vec2 PartDrawClothes::canvasSize() const {
    // The template is smaller while its panel is still zooming in.
    const float shownScale = glm::length(node().toWorld().x);
    // The number of paint pixels that the whole screen spans. A canvas 1000 wide at density 2,
    // shown at half scale, gives 4000: the smaller the template looks, the more paint one screen
    // pixel covers.
    return WearSleepScene::ins->rectTransformCanvas->size() * density() / shownScale;
}

} // namespace nursery
