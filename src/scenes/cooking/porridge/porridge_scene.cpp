/*
 * Builds the porridge scene, in which flour, water and ingredients go into a bowl that is stirred.
 * The shared stirring kit is set up first, and the scene's own pictures, pickers, press props and
 * effects are then placed around it. One extra component runs on every update and tints the flour
 * in the bowl and in the effects to match the box shown by the bowl's skeleton. It reads that
 * skeleton directly, so the scene component does not need to tell it about a choice.
 */
#include <map>

#include "cooking/porridge/eat_make_chao_scene.h"
#include "scenes/cooking/common/cooking_kit.h"
#include "scenes/cooking/recipes.h"
#include "scenes/feeding/kitchen/ingredient_picker.h"

namespace nursery {
namespace {

/// Gives the flour in the air and in the bowl the colour of the box that stands on the worktop.
class FlourColour : public Component {
public:
    Ref<SkeletonAnimation> bowl;
    Effects dust;

    // The box is looked up again on each update, so a change of box shows at once and needs no
    // event. With no box attached, or one whose name is not in the table, it returns early and the
    // last colours stay.
    void onUpdate() override {
        // Wheat, rice, corn, banana and apple.
        static const std::map<std::string, Color, std::less<>> colours{{"1", Color::hex(0xfdeec9)},
                                                                       {"2", Color::white()},
                                                                       {"3", Color::hex(0xffd765)},
                                                                       {"4", Color::hex(0xfff3a6)},
                                                                       {"5", Color::hex(0xe2f5b4)}};
        const Attachment* box = bowl->findAttachment("xbox");
        const auto found = box ? colours.find(box->name) : colours.end();
        if (found == colours.end()) return;
        for (const char* name : {"flour", "heap", "paste", "mash"}) {
            Color& colour = bowl->slot(name).color;
            // Red, green and blue are replaced but the slot keeps its own alpha, so a slot that is
            // faded out stays faded out. The slot names must exist in the bowl's skeleton.
            colour = {found->second.r, found->second.g, found->second.b, colour.a};
        }
        for (const Ref<ParticleSystem>& effect : dust) effect->setStartColor(found->second);
    }
};

} // namespace

void buildPorridgeScene(Node& root) {
    constexpr Color flour = Color::hex(0xfff6dc);
    auto& scene = root.addChild("EatMakeChaoScene").add<EatMakeChaoScene>();
    Node& canvas = addKitchen(root, scene);
    // This has to run before the tint component is filled below: that step takes the front of
    // listEfx_KhuayBot, which nothing else in this function fills and which must not be empty by
    // then.
    addStirring(root, canvas, scene, flour);
    scene.makeChaoAnimation = addSkeleton(root, "bowl picture", "Cooking/porridge", bowlCentre(), 2);
    scene.binhNuocAnimation = addSkeleton(root, "jug picture", "Cooking/jug", px(1085, 600), 1, "idle");
    // The jug is drawn at order 1, but from this slot on at order 3, so that part of it lies above
    // the bowl's picture at order 2.
    scene.binhNuocAnimation->splitAt("jug back", 3);
    scene.flourGroup = addIngredientPicker(canvas, "flours", Config::ITEM_TYPE::Eat_MakeChao_Flour);
    scene.fruitGroup = addIngredientPicker(canvas, "vegetables", Config::ITEM_TYPE::Eat_MakeChao_Fruit);

    scene.touchFlourItem = addPressProp<EatMakeChao_TouchFlourItem>(root, "flour", px(242, 480), pxSize(290, 360));
    scene.touchBinhNuocItem = addPressProp<EatMakeChao_BinhNuocItem>(root, "jug", px(1100, 475), pxSize(330, 320));
    // The press zone takes its place and size from the shared kit, so it stays over the resting
    // spoon if the kit moves it.
    scene.touchSpoonItem = addPressProp<EatMakeChao_TouchSpoonItem>(root, "spoon", spoonPlace(), spoonSize());
    scene.touchFlourTranform = scene.touchFlourItem->node();
    scene.touchBinhNuocTranform = scene.touchBinhNuocItem->node();
    scene.touchSpoonTranform = scene.touchSpoonItem->node();
    scene.startSpoonDragAA = addMarker(root, "stir start", px(560, 440));
    scene.endSpoonDragAA = addMarker(root, "stir end", px(780, 440));

    scene.listEfx_LacBot = {effects::puff(root, {.at = px(240, 310), .scale = 0.6f, .colors = {flour}})};
    ParticleSystem& dust = effects::puff(root, {.at = px(645, 450), .scale = 0.55f, .colors = {flour}});
    // The three bursts fall at 0.2, 0.55 and 0.9, so they fit into the duration of 1 set below; a
    // shorter duration would cut off the last.
    dust.settings.bursts = {{4, 0.2f}, {4, 0.55f}, {4, 0.9f}};
    dust.settings.duration = 1;
    dust.settings.direction = {10, 170};
    scene.listEfx_Flour = {dust};
    auto& colour = root.addChild("flour colour").add<FlourColour>();
    colour.bowl = scene.makeChaoAnimation;
    // The tint covers the dust of the bowl, of the shaken box and of the stirring. An effect left
    // out of this list would keep the default flour colour whichever box is chosen.
    colour.dust = {dust, scene.listEfx_LacBot.front(), scene.listEfx_KhuayBot.front()};
    scene.listEfx_FogBatNuoc = {
        effects::steam(root, {.at = px(667, 350), .order = 3, .scale = 1.3f, .area = {2.8f, 0.1f}})};
    scene.listEfx_StarFruit = {effects::sparkleBurst(root, {.at = px(667, 290), .scale = 1.2f})};
    scene.efx_KhuayBot = effects::twinkles(root, {.at = bowlCentre(), .area = {3.6f, 1.2f}});
}

} // namespace nursery
