/*
 * Builds the scene for making cereal: bowl, milk carton, cereal box and spoon, with a picker for
 * the kind of cereal. Pictures and touch areas are separate nodes, tied together only through the
 * scene's fields. The stirring comes from the shared cooking kit, and each cereal gets its own
 * stream of grains, which hangs on the box.
 */
#include "cooking/cereal/eat_make_cereal_scene.h"
#include "scenes/cooking/common/cooking_kit.h"
#include "scenes/cooking/recipes.h"
#include "scenes/feeding/kitchen/ingredient_picker.h"

namespace nursery {
namespace {

/// The grains of one cereal, which fall from the tipped box as far as the milk.
void addPour(Node& parent, const std::string& id) {
    // A pour is 1.1 seconds at 30 a second, so 33 grains. Lifetime, speed and gravity together set
    // the depth of the fall: at 1.2 for 0.5 seconds a grain drops about 0.6 + 1.4 = 2 units.
    // Change one and the others must follow.
    ParticleSettings grains{.rate = 30,
                            .duration = 1.1f,
                            .playOnEnable = false,
                            .area = {0.6f, 0.2f},
                            .lifetime = {0.44f, 0.52f},
                            .speed = {0.8f, 1.6f},
                            .direction = {230, 290},
                            .gravity = 11,
                            .size = {0.8f, 1},
                            .rotation = {0, 360},
                            .spin = {-200, 200}};
    for (const char* grain : {"/a", "/b", "/c"}) grains.sprites.push_back(Sprite::load("Cooking/cereal/" + id + grain));
    // Order 3 lies between the bowl at 2 and the split-off part of the box at 4.
    parent.addChild(id).addChild("grains").add<ParticleSystem>(std::move(grains)).sortingOrder = 3;
}

} // namespace

void buildCerealScene(Node& root) {
    auto& scene = root.addChild("EatMakeCerealScene").add<EatMakeCerealScene>();
    Node& canvas = addKitchen(root, scene);
    addStirring(root, canvas, scene, Color::hex(0xfffdf4));
    scene.batAnimation = addSkeleton(root, "bowl picture", "Cooking/cereal bowl", bowlCentre(), 2);
    scene.milkAnimation = addSkeleton(root, "carton picture", "Cooking/carton", px(240, 640), 1);
    scene.milkAnimation->splitAt("carton", 4);
    // boxRestX is already in world units, so only the height goes through px.
    scene.cerealAnimation =
        addSkeleton(root, "box picture", "Cooking/cereal box", {EatMakeCerealScene::boxRestX, px(0, 600).y}, 1);
    scene.cerealAnimation->splitAt("box", 4);
    scene.UiItemGroup = addIngredientPicker(canvas, "cereals", Config::ITEM_TYPE::Cereal);

    scene.touchMilkItem = addTapProp(root, "carton", px(240, 475), pxSize(280, 400));
    scene.touchCerealItem = addTapProp(root, "box", px(1094, 455), pxSize(290, 350));
    scene.touchSpoonItem = addTapProp(root, "spoon", spoonPlace(), spoonSize());
    // These are the nodes of the touch items made just above, not of the pictures.
    scene.touchHopSua_Tranform = scene.touchMilkItem->node();
    scene.touchCereal_Tranform = scene.touchCerealItem->node();
    scene.touchSpoon_Tranform = scene.touchSpoonItem->node();
    scene.startSpoonDrag = addMarker(root, "stir start", px(560, 440));
    scene.endSpoonDrag = addMarker(root, "stir end", px(780, 440));

    // A child of the box's picture, so that the pours move with it. It must be set before the
    // loop, which adds one node for each cereal, named by its id.
    scene.parentEfx = scene.cerealAnimation->node().addChild("pours", pxOffset(-310, -350));
    for (const std::string& id : DataItemGroup::of(Config::ITEM_TYPE::Cereal).ids()) addPour(*scene.parentEfx, id);
    scene.Efx_Change = effects::sparkleBurst(root, {.at = px(1094, 450), .scale = 1.3f});
    scene.Efx_SparkleAreaWhite =
        effects::twinkles(root, {.at = bowlCentre(), .colors = {Color::white()}, .area = {4.5f, 2}});
}

} // namespace nursery
