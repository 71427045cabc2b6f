/*
 * Builds the pyjama templates in two forms: a large one of meshes to paint on, and small cells for
 * the lists. Both take their layout from one table of four parts, so a thumbnail matches its
 * template. The large form is built at once, while the cells come as prefabs that run later for
 * each node of a list.
 */
#include "scenes/care/pyjama/templates.h"

#include <map>

#include "care/pyjama/wear_sleep_item.h"
#include "scenes/kit/ui.h"

namespace nursery::pyjama {
namespace {

/// Where a part's middle lies from the template's, in design pixels with y up, and how far in front it is.
struct PartPlace {
    const char* name;
    Vec2 at;
    int depth;
};

/// The baby's hips, from which the drawings measure, and how much larger than on the baby they are.
constexpr Vec2 hips{0, -108};
constexpr float enlarged = 3.2f;
// The table's order counts: addTemplate stores the parts under the same index, and makeThumbnail
// picks them by number. The places grow from the hips: "right" is at (0 + 3.2 * 64, -108 + 3.2 *
// 63), or (204.8, 93.6).
const PartPlace places[] = {{"right", hips + enlarged* Vec2(64, 63), 0},
                            {"left", hips + enlarged* Vec2(-64, 63), 1},
                            {"body1", hips + enlarged* Vec2(0, 55), 3},
                            {"body2", hips + enlarged* Vec2(0, -2), 2}};

std::string idOf(Age age) {
    return age == Age::One ? "Pyjama1Y" : "Pyjama3Y";
}

PartDrawClothes& addPart(DrawClothes& clothes, const PartPlace& place) {
    const std::string name = place.name;
    Node& node = clothes.node().addChild(name, place.at / pixelsPerUnit);
    node.layer = partLayer;
    auto& part = node.add<PartDrawClothes>();
    part.slot = "pyjama/" + name;
    part.attachmentPath = clothes.idAttachmentFile + "/";
    part.regionName = part.namePattern = name;
    part.atlasRegion = part.attachmentPath + name + "_Atlas";
    part.mainTex = Sprite::load(clothes.id + "/" + name);
    part.iconShadow = Sprite::find(clothes.id + "/shadow/" + name);
    part.iconOutline = Sprite::load(clothes.id + "/outline/" + name);
    part.isAutoInit = true;
    // Each depth gets three sorting orders to itself: depths 0 to 3 start at 1, 4, 7 and 10. They
    // all stay below the stickers at 20, and the second order, 21, lies just above them. More
    // parts or wider steps must not reach 20.
    part.CreateMesh(1 + 3 * place.depth, stickerOrder + 1);
    return part;
}

template <class Cell>
Cell& makeHangerCell(Node& node) {
    UiRect::of(node).setSize(largeCell);
    // The card is mere decoration; touches are left to the cell's button.
    addCard(node, "card", {}, largeCell).raycastTarget = false;
    addImage(node, "hanger", "WearSleep/hanger", {0, 68});
    Cell& cell = node.add<Cell>();
    cell.button = makeButton(node);
    cell.button->Button().hitPadding = 5;
    return cell;
}

/// The parts' shapes by name, which all thumbnails of a list share.
using Masks = std::map<std::string, TexturePtr>;

void makeThumbnail(Node& node, Age age, Masks& masks) {
    auto& cell = makeHangerCell<WearSleepItemCollection>(node);
    Node& picture = node.addChild("picture", {0, -4});
    picture.scale = Vec2(0.29f);
    cell.picture = picture;
    const auto addImageOf = [&](const PartPlace& place) -> Image& {
        Image& image = addImage(picture, place.name, idOf(age) + "/small/" + place.name, place.at);
        // A reference into the map, so the first thumbnail to need a mask stores it for the later
        // ones, which skip the cutting.
        TexturePtr& mask = masks[place.name];
        if (!mask) mask = image.sprite.cutOut();
        // Each image needs a material of its own to be textured separately; only the mask is
        // shared.
        image.material = std::make_shared<Material>();
        image.material->textures["_MaskTex"] = mask;
        return image;
    };
    // The indices follow the depth, 0, 1, 2, 3, from the hindmost part to the foremost, which is
    // why 3 comes before 2.
    cell.partRight = addImageOf(places[0]);
    cell.partLeft = addImageOf(places[1]);
    cell.partBody1 = addImageOf(places[3]);
    cell.partBody2 = addImageOf(places[2]);
    addImage(picture, "outline", idOf(age) + "/small/outline", hips);

    // Small on purpose: it asks no question, and a finger that aims at the pyjama must miss it.
    Node& corner = node.addChild("corner", {60, -72});
    corner.scale = Vec2(0.62f);
    cell.btnDelete = addPlainButton(corner, "delete design", Icon::Delete);
}

} // namespace

DrawClothes& addTemplate(Node& parent, Age age) {
    auto& clothes = parent.addChild(idOf(age)).add<DrawClothes>();
    clothes.node().setActive(false);
    clothes.node().scale = Vec2(templateScale);
    // Both names have to be set before the loop, because addPart builds its asset paths from them.
    clothes.id = idOf(age);
    clothes.idAttachmentFile = age == Age::One ? "clothes/pyjama_1y" : "clothes/pyjama";
    for (std::size_t i = 0; i < std::size(places); ++i) clothes.partDrawClothes[i] = addPart(clothes, places[i]);
    clothes.parentSticker = clothes.node().addChild("stickers", {0, 0.25f});
    return clothes;
}

Prefab sampleCell() {
    return {"sample", [](Node& node) {
                auto& cell = makeHangerCell<WearSleepItemBase>(node);
                cell.imgItem = addImage(node, "icon", "", {0, -14}, {166, 156});
            }};
}

Prefab thumbnailCell(Age age) {
    // Each call makes a new set of masks, which copies of the prefab share and keep alive. The
    // ages must not share one: their parts have the same names but different shapes.
    return {"saved design", [age, masks = std::make_shared<Masks>()](Node& node) { makeThumbnail(node, age, *masks); }};
}

} // namespace nursery::pyjama
