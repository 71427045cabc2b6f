#include "scenes/services/promotion_wall.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/storage/content.h"
#include "engine/storage/foreign_json.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/promotions/cross_promotion_manager.h"
#include "services/promotions/cross_promotion_weight_manager.h"

namespace nursery {
namespace {

using crosspromotion::CrossPromotionManager;

constexpr Vec2 stageSize{264, 260};

Image& addPicture(Node& node, const std::string& sprite) {
    return node.add<Image>(Sprite::load("MoreGames/" + sprite));
}

Button& addButton(Node& parent, const std::string& name, const std::string& sprite, Vec2 position) {
    Node& node = parent.addChild(name, position);
    addPicture(node, sprite);
    return node.add<Button>();
}

/// A little theatre with an awning, in which the characters appear.
void buildPanel(Node& panel, CrossPromotionManager& wall) {
    addPicture(panel, "board").raycastTarget = true;

    Node& stage = panel.addChild("AnimView", {0, 10});
    stage.add<UiRect>(stageSize);
    stage.add<RectClip>();
    wall.AnimView = stage;
    wall.PrevPos = panel.addChild("PrevPos", {120, 10});
    wall.NextPos = panel.addChild("NextPos", {-120, 10});
    addPicture(panel.addChild("Frame"), "frame");

    wall.BtnPrev = addButton(panel, "MoreGamesPrev", "previous", {-108, -172});
    wall.BtnNext = addButton(panel, "MoreGamesNext", "next", {108, -172});
    wall.BtnLink = addButton(panel, "MoreGamesLink", "store", {0, -174});
    wall.BtnClose = addButton(panel, "MoreGamesClose", "close", {122, 200});
}

} // namespace

Node& addPromotionWall(Node& canvas, Action<Action<>> askParent) {
    return canvas.buildChild("CrossPromotion", [&](Node& root) {
        UiRect::of(root).pin(anchor::right, {-180, 0});
        root.add<crosspromotion::CrossPromotionWeightManager>();

        auto& wall = root.add<CrossPromotionManager>();
        wall.askParent = askParent;
        wall.defaultMoreGameTextAsset = toJsonLine(content::record("DefaultMoreGames/moregames"));
        // The backdrop lets an incoming character cover the one before it.
        wall.animPrefab = Prefab("Anim", [](Node& holder) { addPicture(holder, "backdrop"); });
        // The open panel covers its button.
        wall.BtnGame = addButton(root, "MoreGames", "open", {85, 0});
        wall.CrossPromotionView = root.addChild("CrossPromotionView");
        buildPanel(*wall.CrossPromotionView, wall);
    });
}

void catalogueBuiltInGames(Catalogue& catalogue) {
    const std::pair<std::string, std::string> titles[] = {
        {"BunnyPancakes", "Bunny Pancakes"}, {"PenguinBand", "Penguin Band"}, {"KittyRocket", "Kitty Rocket"}};
    for (const auto& game : titles) {
        catalogue.addPrefab("DefaultMoreGames/Prefab/" + game.first, [game](Node& character) {
            character.add<SkeletonGraphic>(loadRig("DefaultMoreGames/" + game.first))
                .play(CrossPromotionManager::_animIdle, true);
            character.addChild("Title", {0, -108}).add<Text>(game.second, 25).color = Color::hex(0x6b4236);
        });
    }
}

} // namespace nursery
