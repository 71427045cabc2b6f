/*
 * Builds the two loading scenes and the overlay of the scene loader. The first scene sets up the
 * services and adds `PreLoadScene`; the second gives `LoadScene` its bar and its text. That text
 * and the overlay's come from one helper, so the word looks the same in both places.
 */
#include "scenes/foundations/loading.h"

#include "engine/ui/shown_part.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/loading/load_scene.h"
#include "scenes/kit/ui_basics.h"
#include "scenes/kit/world.h"
#include "scenes/services/service_objects.h"

namespace nursery {
namespace {

Text& addLoadingText(Node& canvas, float y) {
    // Set from the left, so that the word stands still while its dots wander.
    Text& text = asHeadline(addLabel(canvas, "text", "LOADING", {72, y}, {400, 70}, 46));
    // The box is 400 wide around x = 72, so the word starts at 72 - 200 = -128.
    text.alignment = anchor::left;
    return text;
}

} // namespace

void buildPreLoading(Node& scene) {
    addCamera(scene);
    addBackground(scene, "Loading/sky");
    addServiceObjects(scene);
    scene.add<PreLoadScene>();
}

void buildLoading(Node& scene) {
    addCamera(scene);
    addBackground(scene, "Loading/sky");
    addSkeleton(scene, "sun", "Loading/sun", px(1150, 140), 0, "shine");
    addSkeleton(scene, "teddy", "Loading/teddy", px(667, 408), 1, "wave").node().scale = Vec2(1.1f);

    Node& canvas = addCanvas(scene);
    LoadScene& loader = scene.add<LoadScene>();
    loader.imgLoading = addImage(addImage(canvas, "track", "Loading/track", {0, -222}).node(), "bar", "Loading/bar");
    // Empties the bar, so that no progress shows before the loader reports some.
    loader.imgLoading->fillAmount = 0;
    loader.txtLoading = addLoadingText(canvas, -308);
}

void buildGameSceneManager(Node& node) {
    Node& canvas = addCanvas(node, "Overlay");
    canvas.require<Canvas>().sortingLayer = sorting::overlay;

    GameSceneManager& manager = node.add<GameSceneManager>();
    manager.imageLoading = addImage(canvas, "overlay", "Loading/overlay");
    // The picture reaches the edges of the widest and the tallest screen; this covers their rounding too.
    manager.imageLoading->node().scale = Vec2(1.01f);
    manager.imageLoading->node().add<ShownPart>().follow();
    manager.txtLoading = addLoadingText(canvas, -240);
    // Comes last, once the picture and the text are assigned, so that the overlay starts out
    // hidden.
    manager.HideLoadingImage();
}

} // namespace nursery
