/*
 * Builds the hub's popups and ties them together. `addActivityMenu` fills a panel with one item
 * for each configured request, then builds the baby choice and the mini-game chooser on the same
 * canvas and stores both in the menu, which is what the caller gets. The menu and the baby choice
 * share `makeMenuPanel` and its lock, while the chooser is an ordinary dialog.
 */
#include "scenes/hub/hub_popups.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/ui/callback_on_enable.h"
#include "hub/baby/baby_config.h"
#include "hub/menu/menu_choose_baby.h"
#include "play/chooser/ui_mini_game.h"
#include "scenes/hub/popups.h"
#include "scenes/kit/baby.h"

namespace nursery {
namespace {

/// The baby choice covers the menu exactly.
constexpr Vec2 menuSize{1080, 590};

// Works for a component with the members `popup`, `closeBtn` and `lockGroup`. The lock starts
// switched off, so that it blocks nothing until its node is made active.
template <class Panel>
Panel& makeMenuPanel(const PopupParts& popup) {
    Panel& panel = popup.root.add<Panel>();
    panel.popup = popup.view;
    panel.closeBtn = popup.close;
    panel.lockGroup = addBlocker(popup.root, "lock").node();
    panel.lockGroup->setActive(false);
    return panel;
}

MenuChooseBaby& addBabyChoice(Node& canvas) {
    constexpr std::string_view hellos[] = {BabyConfig::ANIM_HOME_BOY1Y, BabyConfig::ANIM_HOME_BOY3Y,
                                           BabyConfig::ANIM_HOME_GIRL1Y, BabyConfig::ANIM_HOME_GIRL3Y};
    constexpr Color walls[] = {Color::hex(0xffe28a), Color::hex(0xffc0cb), Color::hex(0xaee8bd), Color::hex(0xa8def7)};
    // Left to right as in the room.
    constexpr int columns[] = {0, 2, 3, 1};

    const PopupParts popup = addHeadedPopup(canvas, "baby choice", menuSize, "ChooseBaby");
    auto& choice = makeMenuPanel<MenuChooseBaby>(popup);
    // Tables here are indexed by the type's number. Number 1 has column 2, so it stands (2 - 1.5)
    // * 248 = 124 to the right of the middle.
    const auto floorOf = [&](auto type) { return Vec2(0, -178) + gridPlace(columns[int(type)], 4, 1, {248, 0}); };
    for (const auto type : allOf<Config::BABY_TYPE>()) {
        addImage(popup.panel, "wall", "Hub/alcove_wall", floorOf(type)).color = walls[int(type)];
        addImage(popup.panel, "alcove", "Hub/alcove", floorOf(type));
    }
    // The walls, the babies and the veils are added in separate passes, so that every veil comes
    // after every baby on the panel.
    for (const auto type : allOf<Config::BABY_TYPE>()) {
        Node& baby = addUiBaby(addBox(popup.panel, "place", floorOf(type)),
                               {.type = type, .scale = 0.86f, .clip = std::string(hellos[int(type)])})
                         .node();
        // The button is a child of the baby's own node; the veils' loop relies on this when it
        // finds the skeleton through the button's parent.
        Button& button = addBox(baby, nameOf(type), {0, 200}, {250, 480}).add<Button>();
        clickOnPress(button);
        choice.btnBaby.push_back(button);
    }
    // Grey alone would read as another colour of skin.
    for (const auto type : allOf<Config::BABY_TYPE>()) {
        Node& veil = addBox(popup.panel, "veil", floorOf(type) + Vec2(0, 166), {248, 450});
        veil.add<Image>(Sprite{}, Image::Fit::Stretch).color = palette::cream.withAlpha(0.72f);
        choice.veils.push_back(veil);

        // Only those who can be picked wave for it.
        auto& baby = choice.btnBaby[int(type)]->node().parent()->require<SkeletonGraphic>();
        auto& veiled = veil.add<CallbackOnEnable>();
        veiled.onCallEnable.add(baby, [&baby, type] { baby.play(idleClipOf(type), true); });
        // The callback outlives this function, so it takes its own copy of the view from the local
        // array, while `baby` refers to the component itself.
        veiled.onCallDisable.add(baby, [&baby, hello = hellos[int(type)]] { baby.play(hello, true); });
    }
    return choice;
}

UIMiniGame& addMiniGameChooser(Node& canvas) {
    using enum Config::GAME_SCENE;
    const PopupParts popup = addHeadedPopup(canvas, "mini games", {900, 620}, "MiniGames");
    auto& chooser = makeDialog<UIMiniGame>(popup);
    for (int index = 0; const auto game : {MiniGame1, MiniGame2, MiniGame3, MiniGame4}) {
        const std::string& name = nameOf(game);
        // The first of the four lands at (-198, 127 - 12) = (-198, 115), the upper left.
        const Vec2 place = Vec2(0, -12) + gridPlace(index++, 2, 2, {396, 254});
        addImageButton(popup.panel, name, "Chooser/" + name, place)
            .OnPointerClickCallBack_Completed.add(chooser, [&chooser, name] { chooser.OnClickPlayMiniGame(name); });
    }
    return chooser;
}

} // namespace

MenuPopup& addActivityMenu(Node& canvas, const ConfigBabyOrder& requests) {
    const PopupParts popup = addHeadedPopup(canvas, "activities", menuSize, "Activities");
    auto& menu = makeMenuPanel<MenuPopup>(popup);
    for (int index = 0; const ConfigBabyOrderInfo& request : requests.listConfigBabyOrders) {
        // The grid has room for eight requests. A ninth would fall into a third row at y = -14 -
        // 354 = -368, outside a menu that is 590 high.
        Node& place = addBox(popup.panel, "place", Vec2(0, -14) + gridPlace(index++, 4, 2, {240, 236}));
        place.scale = Vec2(1.12f);
        Node& icon = addImageButton(place, nameOf(request.nameScene), {}).node();
        addView(icon);
        auto& item = place.add<ItemBabyOrder>();
        item.iconBabyOrder = icon.require<Image>();
        menu.listBabyOrders.push_back(item);
    }
    menu.chooseBaby = addBabyChoice(canvas);
    menu.uiMiniGame = addMiniGameChooser(canvas);
    return menu;
}

} // namespace nursery
