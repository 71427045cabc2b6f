/*
 * Builds the wall that promotes other games and registers the characters of the built-in ones.
 * addPromotionWall creates the root, adds the managers and hands CrossPromotionManager its texts,
 * prefab, buttons and panel; the manager does the rest. Children are added from back to front, so
 * their order decides what covers what.
 */
#include "scenes/services/promotion_wall.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/storage/content.h"
#include "engine/storage/foreign_json.h"
#include "scenes/kit/ui_buttons.h"
#include "services/promotions/cross_promotion_manager.h"
#include "services/promotions/cross_promotion_weight_manager.h"

namespace nursery {
namespace {

using crosspromotion::CrossPromotionManager;

constexpr Vec2 stageSize{264, 260};
constexpr float smallButton = 0.9f;

// The button sits on the image's own node, so the scale applies to both.
Button& addButton(Node& parent, const std::string& name, const std::string& sprite, Vec2 position, float scale = 1) {
    Node& node = addImage(parent, name, sprite, position).node();
    node.scale = Vec2(scale);
    Button& button = node.add<Button>();
    squeezeOnPress(button);
    clickOnPress(button);
    return button;
}

/// A little theatre with an awning, in which the characters appear.
void buildPanel(Node& panel, CrossPromotionManager& wall) {
    // Takes touches itself, so that those which miss a button don't reach what lies behind the
    // panel.
    addImage(panel, "Board", "MoreGames/board").raycastTarget = true;
    wall.AnimView = addBox(panel, "AnimView", {0, 10}, stageSize);
    // Cuts characters off at the edge of the stage. The frame is added later and so lies over that
    // edge.
    wall.AnimView->add<RectClip>();
    // PrevPos is on the right and NextPos on the left, opposite to the buttons of the same names.
    wall.PrevPos = panel.addChild("PrevPos", {120, 10});
    wall.NextPos = panel.addChild("NextPos", {-120, 10});
    addImage(panel, "Frame", "MoreGames/frame");

    wall.BtnPrev = addButton(panel, "MoreGamesPrev", spriteOf(Icon::Left), {-100, -170}, smallButton);
    wall.BtnNext = addButton(panel, "MoreGamesNext", spriteOf(Icon::Right), {100, -170}, smallButton);
    wall.BtnLink = addButton(panel, "MoreGamesLink", "MoreGames/store", {0, -170}, smallButton);
    wall.BtnClose = addButton(panel, "MoreGamesClose", spriteOf(Icon::Close), {124, 198}, smallButton);
}

} // namespace

Node& addPromotionWall(Node& canvas, Action<Action<>> askParent) {
    return canvas.buildChild("CrossPromotion", [&](Node& root) {
        // It stands before the title's house on every screen.
        UiRect::of(root).pin(anchor::centre, {487, 0});
        root.add<crosspromotion::CrossPromotionWeightManager>();

        auto& wall = root.add<CrossPromotionManager>();
        wall.askParent = askParent;
        wall.defaultMoreGameTextAsset = toJsonLine(content::record("DefaultMoreGames/moregames"));
        // The backdrop lets an incoming character cover the one before it.
        wall.animPrefab = Prefab("Anim", [](Node& holder) { holder.add<Image>(Sprite::load("MoreGames/backdrop")); });
        // The open panel covers its button.
        wall.BtnGame = addButton(root, "MoreGames", "MoreGames/open", {0, -4});
        wall.CrossPromotionView = root.addChild("CrossPromotionView");
        buildPanel(*wall.CrossPromotionView, wall);
    });
}

void catalogueBuiltInGames(Catalogue& catalogue) {
    const std::pair<std::string, std::string> titles[] = {
        {"BunnyPancakes", "Bunny Pancakes"}, {"PenguinBand", "Penguin Band"}, {"KittyRocket", "Kitty Rocket"}};
    for (const auto& game : titles) {
        // The builder runs after this loop has ended, so it holds its own copy of the pair. The
        // first string names both the prefab and the rig; the second is the title shown.
        catalogue.addPrefab("DefaultMoreGames/Prefab/" + game.first, [game](Node& character) {
            character.add<SkeletonGraphic>(loadRig("DefaultMoreGames/" + game.first))
                .play(CrossPromotionManager::_animIdle, true);
            addLabel(character, "Title", game.second, {0, -108}, {240, 34}, 24);
        });
    }
}

} // namespace nursery
