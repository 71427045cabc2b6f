/*
 * Builds the dressing scene: the baby on its rug at the left and a wardrobe that slides in beside
 * it, with category buttons on its door and a picker inside. The furniture's sprites are loaded
 * first, by the baby's sex, while the rug and the wardrobe themselves are made without a picture.
 * The builders only fill in the fields of WearScene, which holds all the parts together.
 */
#include "scenes/care/wear/dressing_room.h"

#include "care/wear/wear_scene.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/picker.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using Wear::WearButton;
using Wear::WearScene;

void addDressingBaby(Node& root, WearScene& scene) {
    scene.tham = addSprite(root, "rug", "", px(372, 678), 1);

    // These names must be set before addBaby, which starts on animWearIdle.
    scene.animWearHello = "wear/hello";
    scene.animWearIdle = "wear/idle";
    scene.animWearShirt = "wear/shirt";
    scene.animWearHairPin = "wear/hairpin";
    scene.animWearPant = "wear/pant";
    scene.animWearShoe = "wear/shoe";
    scene.baby = addBaby(root, {.at = px(372, 684),
                                .scale = 1.6f,
                                .sortingOrder = 5,
                                .clip = scene.animWearIdle,
                                .isDressed = false,
                                .hasShadow = true});
    scene.effChoose = effects::sparkleBurst(root, {.at = px(372, 560), .scale = 1.8f});
    scene.effChoose->settings.size = {0.4f, 0.8f}; // Small, so that the new clothes show.
    scene.effChooseHair = effects::stars(root, {.at = px(372, 170)});
}

/// The categories' buttons hang on the left door, named "category 0" and so on; the picker is inside.
void addWardrobe(Node& canvas, WearScene& scene) {
    Node& wardrobe = addBox(canvas, "wardrobe", {372, -8}, {620, 720});
    wardrobe.setActive(false);
    scene.viewPopup = addView(wardrobe, Motion::SlideRight);
    scene.wardrobe_bg = addImage(wardrobe, "wardrobe_bg", "");

    // Read while the scene is being built, so DataWearConfig must already be filled and have an
    // entry for the current baby type; neither is tested.
    const auto& categories = scene.DataWearConfig->find(nameOf(Config::currBabyType))->wears;
    // A one-year-old has a category fewer.
    const float top = Config::isOneYearOld() ? 186 : 216, step = Config::isOneYearOld() ? 132 : 114;
    // Five buttons are made for both ages, so i can pass the end of the categories; the size test
    // below guards that read. The index in btnWears equals i.
    for (int i = 0; i < 5; ++i) {
        Node& node = addBox(wardrobe, "category " + std::to_string(i), {-276, top - step * float(i)}, Vec2(112));
        auto& button = node.add<WearButton>();
        button.img = addImage(node, "icon", "");
        // Diapers share the trousers' button, so their own picture goes over it.
        if (i < std::ssize(categories) && categories[i].idUI == "1y_diaper")
            addImage(node, "diaper", "Wear/diaper_badge");
        button.btn = makeButton(node);
        // Buttons 112 high stand only 114 apart with five categories, so padding would make
        // neighbouring hit areas overlap.
        button.btn->Button().hitPadding = 0;
        scene.btnWears.emplace_back(button);
    }
    scene.UiItemGroup = addVerticalPicker(wardrobe, "picker", {.lines = 2, .pin = Pin(0, -12)});
}

/// Only the version that will show, since a held sprite stays in memory.
void loadFurniture(WearScene& scene) {
    // The other pair of fields stays unset, so whatever reads them has to choose by the same test.
    if (Config::isBoy()) {
        scene.wardrobe_bg_boy = Sprite::load("Wear/wardrobe_boy");
        scene.tham_boy = Sprite::load("Wear/rug_boy");
    } else {
        scene.wardrobe_bg_girl = Sprite::load("Wear/wardrobe_girl");
        scene.tham_girl = Sprite::load("Wear/rug_girl");
    }
}

} // namespace

void buildDressingRoom(Node& root) {
    addCamera(root);
    addBackground(root, "Wear/room");
    auto& scene = root.addChild("WearScene").add<WearScene>();
    loadFurniture(scene);
    addDressingBaby(root, scene);
    addWardrobe(addActivityCanvas(root, scene), scene);
}

} // namespace nursery
