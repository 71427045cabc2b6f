/*
 * Holds what the cooking scenes share: the places of bowl and spoon, short bursts of steam and
 * stars, and the whole stirring set. addStirring is the main entry; it fills the scene's spoon,
 * bowl, progress bar and effect fields, so that a recipe adds only its own pictures and props.
 */
#include "scenes/cooking/common/cooking_kit.h"

#include "scenes/kit/ui.h"

namespace nursery {
namespace {

/// Arrows that circle on the bowl's rim, lying flat.
ParticleSystem& addStirArrows(Node& root) {
    Node& node = root.addChild("stir arrows", bowlCentre());
    // The uneven scale squashes the circle into the bowl's flat rim. It works because the
    // particles are not in world space and so take on the node's scale.
    node.scale = {1.56f, 0.56f};
    // One sprite in each loop of 2 seconds. It turns 200 x 1.8 = 360 degrees, a full round, and
    // fades at both ends to hide the restart.
    auto& arrows = node.add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::load("Cooking/stir arrows")},
                                                             .bursts = {{1}},
                                                             .duration = 2,
                                                             .loop = true,
                                                             .playOnEnable = false,
                                                             .worldSpace = false,
                                                             .lifetime = 1.8f,
                                                             .alphaOverLife = {0, 1, 1, 1, 0},
                                                             .spin = -200});
    arrows.sortingOrder = 5;
    return arrows;
}

} // namespace

ParticleSystem& addSteamPuff(Node& parent, Vec2 at, float width) {
    ParticleSystem& steam = effects::steam(parent, {.at = at, .scale = 1.4f, .area = {width, 0.1f}});
    // Turns the preset's steam into a single puff of 1.2 x 5 = 6 particles.
    steam.settings.loop = false;
    steam.settings.duration = 1.2f;
    steam.settings.rate = 5;
    return steam;
}

ParticleSystem& addStepStars(Node& parent, Vec2 at) {
    return effects::sparkleBurst(parent, {.at = at, .scale = 1.5f, .area = {2, 0.6f}});
}

ParticleSystem& addFinishStars(Node& parent, Vec2 at) {
    ParticleSystem& stars = effects::stars(parent, {.at = at, .scale = 1.5f, .area = {2, 0.5f}});
    // The twinkles are a child of the stars, so the one reference returned stands for both.
    effects::twinkles(stars.node(), {.area = {3.4f, 2}});
    return stars;
}

Vec2 bowlCentre() {
    return px(667, 440);
}

Vec2 spoonPlace() {
    return px(1075, 650);
}

Vec2 spoonSize() {
    return pxSize(340, 170);
}

void addStirring(Node& root, Node& canvas, StirringScene& scene, Color splashes) {
    addSprite(root, "mat", "Cooking/mat", px(667, 644), -1);
    scene.spoonAnimation = addSkeleton(root, "spoon picture", "Cooking/spoon", bowlCentre(), 1, "idle");
    // The spoon lies at order 1, but this part is raised to 8, in front of the stir arrows and the
    // splashes.
    scene.spoonAnimation->splitAt("picture", 8);
    Node& spoon = root.addChild("stirring spoon");
    scene.spoonItem = spoon.add<StirSpoon>();
    // The empty node rides on the spoon's bone, so the skeleton must exist first. The splashes
    // added to it below travel along.
    scene.spoonItem->spoonBone = spoon.add<BoneFollower>(scene.spoonAnimation, "spoon");

    scene.batItem = addZone(root, "bowl", bowlCentre(), pxSize(600, 500)).node().add<StirBowl>();
    scene.batItem->scene = scene;
    scene.batItem->centerPos = addMarker(root, "stirring centre", bowlCentre() + pxOffset(0, 6));

    scene.progressBar = addProgressBar(canvas);
    scene.efxSpoon = addStirArrows(root);
    ParticleSystem& drops = effects::splash(spoon, {.order = 7, .scale = 0.7f, .colors = {splashes}});
    // Without bursts and with a loop, the splash becomes a steady 16 drops a second.
    drops.settings.bursts = {};
    drops.settings.rate = 16;
    drops.settings.loop = true;
    scene.listEfx_KhuayBot = {drops};
    scene.listEfx_Finished = {addFinishStars(root, bowlCentre())};
}

} // namespace nursery
