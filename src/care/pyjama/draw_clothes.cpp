/*
 * Passes the work on a pyjama template to its four parts and gathers what they return. Patterns
 * and loaded designs go down to the parts; to dress the baby, copies of the paint come back and go
 * through wear, which also records them in Config. Saving takes the same way, but bakes the
 * decoration into the copies first.
 */
#include "care/pyjama/draw_clothes.h"

#include <fmt/core.h>

#include "care/pyjama/design_name.h"
#include "engine/scene/node.h"

namespace nursery {

void DrawClothes::CreatePattern(int idPattern) {
    for (const auto& part : partDrawClothes) {
        // For idPattern 0 and a part whose namePattern is "left", the path ends in
        // "pattern1/pattern1_left". With -1 nothing is loaded and the pattern is removed.
        const std::string path = fmt::format("{0}/pattern{1}/pattern{1}_{2}", id, idPattern + 1, part->namePattern);
        part->CreatePattern(idPattern, idPattern == -1 ? nullptr : Sprite::load(path).cutOut());
    }
}

void DrawClothes::InitData(const SavedDesign& design) {
    idCollection = design.name;
    for (std::size_t i = 0; i < partDrawClothes.size(); ++i) partDrawClothes[i]->SetCollection(design.parts[i]);
    // A blank design has no pictures at all, so the first one answers for all four.
    if (design.parts[0]) return;
    for (Node* sticker : parentSticker->children()) sticker->destroy();
}

void DrawClothes::ResetAttachment() {
    for (const auto& part : partDrawClothes) part->ResetWear();
}

void DrawClothes::SetAttachment() {
    // Copies, so that painting on does not change what the baby wears.
    SavedDesign design;
    for (std::size_t i = 0; i < partDrawClothes.size(); ++i) design.parts[i] = partDrawClothes[i]->copyOfPaint();
    wear(design);
}

void DrawClothes::SetAttachmentAndSaveFile() {
    SavedDesign design{.name = designName::now()};
    for (std::size_t i = 0; i < partDrawClothes.size(); ++i) {
        const PartDrawClothes& part = *partDrawClothes[i];
        // Shading and pattern go in before the stickers, so that the stickers end up on top.
        design.parts[i] = part.CombineTexturePattern(part.copyOfPaint());
        for (const Node* sticker : parentSticker->children()) {
            const Sprite& sprite = sticker->require<SpriteRenderer>().sprite;
            const TexturePtr picture = sprite.cutOut();
            // Stickers are drawn finer than the paint, to stay sharp when they grow.
            const float fineness = float(picture->width()) / sprite.nativeSize().x / part.density();
            // Fineness counts the sticker pixels that fall on one paint pixel. A picture 400 wide
            // with a native width of 200, over paint of density 1, gives 2, so at scale 1 it is
            // pasted at half its width.
            part.CombineTextureSticker(design.parts[i], sticker->scale.x / fineness, *picture,
                                       sticker->worldPosition());
        }
    }
    wear(design);
    save(design);
}

void DrawClothes::wear(const SavedDesign& design) {
    Config::currentSampleWearSleep.clear();
    Config::currentDrawWearSleep.clear();
    for (std::size_t i = 0; i < partDrawClothes.size(); ++i)
        Config::currentDrawWearSleep.push_back(partDrawClothes[i]->SetAttachment(design.parts[i], idAttachmentFile));
}

} // namespace nursery
