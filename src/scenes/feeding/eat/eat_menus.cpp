/*
 * Lays out the menus of the eating scene and hands them over through the fields of `EatScene` and
 * its baby manager. `addEatMenus` is the entry point: it puts the food menu, the wish bubble, two
 * choice trays and the item picker on one canvas. The food menu, the bubble and the trays start
 * inactive, so they stay unseen until something activates them. Sprite paths are joined from short
 * names, which ties those names to the picture files.
 */
#include "engine/skeleton/animator.h"
#include "engine/ui/ui_rect.h"
#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/eat_scene.h"
#include "feeding/eat/food_menu.h"
#include "foundations/data/data_item_group.h"
#include "hub/picker/ui_item_group.h"
#include "scenes/feeding/eat/eat.h"
#include "scenes/kit/picker.h"
#include "scenes/kit/ui.h"

namespace nursery {
namespace {

using enum Config::EAT_GAMETYPE;

Sprite menuSprite(const std::string& name) {
    return Sprite::load("Eat/Menu/" + name);
}

// The name picks both pictures: "milk" loads "Eat/Menu/milk" and "Eat/Menu/milk_chosen". The
// concrete item type is returned, so a caller can fill in fields that a derived item adds. Entries
// join the menu's list in the order of the calls.
template <class Item = Eat2_MenuGroup_ItemType>
Item& addFoodButton(Eat2_MenuGroup& menu, const std::string& name, Config::EAT_GAMETYPE kind, Pin pin) {
    Node& node = addBox(menu.node(), name, pin, Vec2(150));
    node.setActive(false);
    // Without padding the press areas stay apart: an upper corner box ends 166 - 75 = 91 above the
    // centre and the middle box reaches 75, which leaves 16 units. More than 8 of padding on both
    // would make them overlap.
    makeButton(node).Button().hitPadding = 0;
    Item& item = node.add<Item>();
    item.eatGameType = kind;
    item.sprite_normal = menuSprite(name);
    item.sprite_selected = menuSprite(name + "_chosen");
    item.icon = addImage(node, "icon", "");
    menu.listMenuGroupItemTypes.push_back(item);
    return item;
}

Eat2_MenuGroup& addFoodMenu(Node& canvas) {
    Node& node = addBox(canvas, "food menu", {anchor::left, 216, -42}, {400, 500});
    node.setActive(false);
    addView(node, Motion::Fade);
    Eat2_MenuGroup& menu = node.add<Eat2_MenuGroup>();
    addFoodButton(menu, "bib", YOWL, {-104, 166});
    addFoodButton(menu, "milk", SUA, {104, 166});
    // The derived item type is named here because this entry has a second pair of pictures, set
    // just below.
    auto& meal = addFoodButton<Eat2_MenuGroup_ItemType_Chao>(menu, "meal", CHAO, {0, 0});
    meal.sprite_normal_baby3y = menuSprite("dishes");
    meal.sprite_selected_baby3y = menuSprite("dishes_chosen");
    addFoodButton(menu, "cakes", BANH, {-104, -166});
    addFoodButton(menu, "fruits", HOAQUA, {104, -166});
    menu.lockGroup = addBlocker(node, "lock").node();
    return menu;
}

/// A tray like the item picker's, in its place, with an entry "<name> <id>" for each choice.
template <class Choice>
EatChoiceMenu<Choice>& addChoiceMenu(Node& canvas, const std::string& name,
                                     const std::vector<std::pair<std::string, Choice>>& choices) {
    // Three cells of 136 units take 408 of the list's 456, while a fourth would need 544. So the
    // three drinks get the shorter tray, and the six dishes get one that is 84 units taller, with
    // arrows.
    const bool pages = choices.size() > 3;
    Image& tray =
        addImage(canvas, name + " menu", "Picker/tray", {anchor::right, -104, 44}, {180, pages ? 560.0f : 476.0f});
    tray.fit = Image::Fit::Sliced;
    tray.border = Vec2(50);
    tray.raycastTarget = true;
    Node& node = tray.node();
    node.setActive(false);
    addView(node, Motion::SlideRight);

    auto& menu = node.add<EatChoiceMenu<Choice>>();
    menu.scrollRect = addScrollList(node, "list", {}, {160, 456}, ScrollView::Axis::Vertical, Vec2(136));
    menu.content = menu.scrollRect->content;
    // An id serves twice, in the node's name and as the icon's file name: "milk" in the "drink"
    // tray gives "drink milk" and "Eat/Icon/milk".
    for (const auto& [id, value] : choices) {
        Node& cell = addImage(*menu.content, name + " " + id, "Picker/cell").node();
        addImage(cell, "icon", "Eat/Icon/" + id, {}, Vec2(104));
        auto& entry = cell.add<EatChoice<Choice>>();
        entry.value = value;
        entry.button = makeButton(cell);
    }
    menu.upBtn = addImageButton(node, "up", spriteOf(Icon::Up), {anchor::top, 0, -4});
    menu.downBtn = addImageButton(node, "down", spriteOf(Icon::Down), {anchor::bottom, 0, 4});
    for (const auto& arrow : {menu.upBtn, menu.downBtn}) arrow->node().setActive(pages);
    return menu;
}

void addWishBubble(Node& canvas, EatScene& scene) {
    Node& bubble = addBox(canvas, "wish", {316, 262}, Vec2(190));
    bubble.setActive(false);
    // The animator sits on this child, while the view and the button belong to the bubble itself,
    // so the two movements don't drive the same node.
    Node& thought = addBox(bubble, "thought", {});
    thought.add<Animator>("Eat/bubble");
    addImage(thought, "outline", "UI/bubble").node().scale = Vec2(1.6f);
    // `scene.babyManager` must be set before the menus are built, as it is dereferenced here.
    BabyEatManager& baby = *scene.babyManager;
    baby.iconQuest = addImage(thought, "icon", "", {}, Vec2(120));
    baby.think = addView(bubble);
    baby.btnQuest = makeButton(bubble);
    scene.iconQuest_Sua = Sprite::load("Eat/Icon/bottle");
    scene.iconQuest_Chao = Sprite::load("Eat/Icon/porridge");
    scene.iconQuest_Chao3Y = Sprite::load("Eat/Icon/spaghetti");
    scene.iconQuest_Banh = Sprite::load("Eat/Icon/cake");
    scene.iconQuest_HoaQua = Sprite::load("Eat/Icon/fruits");
}

} // namespace

void addEatMenus(Node& canvas, EatScene& scene) {
    using enum Config::MILK3Y_TYPE;
    using enum Config::PIZZA3Y_TYPE;
    scene.menuGroup = addFoodMenu(canvas);
    addWishBubble(canvas, scene);
    scene.milk3YGroup =
        addChoiceMenu<Config::MILK3Y_TYPE>(canvas, "drink", {{"milk", MILK}, {"yogurt", YOGURT}, {"cereal", CEREAL}});
    scene.pizza3YGroup = addChoiceMenu<Config::PIZZA3Y_TYPE>(canvas, "dish",
                                                             {{"spaghetti", SPAGHETTI},
                                                              {"chicken", CHIKEN},
                                                              {"sausage", SAUSAGE},
                                                              {"pizza", PIZZA},
                                                              {"hamburger", HAMBERGER},
                                                              {"banh_mi", BREAD}});
    UIItemGroup& picker =
        addVerticalPicker(canvas, "picker", {.closeButton = true, .cells = 3.5f, .pin = Pin(anchor::right, -98, 12)});
    // Above the picker's corner is the bubble's place.
    UiRect::of(picker.btnClose->node()).pin(anchor::left, {-48, -20});
    scene.UiItemGroup = picker;
    // The scene keeps plain addresses, so the groups that `load` refers to must outlive its use of
    // them.
    scene.dataItemYowls = &DataItemGroup::load("Data/Eat/bibs");
    scene.dataItemCakes = &DataItemGroup::load("Data/Eat/cakes");
    scene.dataItemPizza3Y = &DataItemGroup::load("Data/Eat/dishes");
}

} // namespace nursery
