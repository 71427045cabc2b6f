/*
 * Builds the pyjama scene: the baby on its rug, and a canvas with two toggles, a panel of ready
 * pyjamas and a panel for designing one. The helpers store what they make in WearSleepScene,
 * partly for one another, so their order counts: the toggles have to come before the design panel.
 * Canvas places are in pixels, while the baby, the first hint and the template are in world units;
 * pixelsPerUnit leads from one to the other. The baby's clips and the template follow the age set
 * in Config.
 */
#include "scenes/care/pyjama/pyjama_corner.h"

#include "care/pyjama/wear_sleep_scene.h"
#include "scenes/care/pyjama/templates.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/sound_cues.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using namespace pyjama;

// Places on the canvas, from its middle.
constexpr Vec2 samplesToggleAt{558, 90}, designToggleAt{558, -110};
constexpr Vec2 matAt{238, 122}, choicesAt{238, -228}, choicesSize{800, 232};
/// The list of choices shares its width out by itself.
constexpr Vec2 choiceCellSize{125, 104};
constexpr float tabsX = -106, buttonsX = 582;

/// A frame behind the chosen cell, whatever its size.
Prefab marker(const std::string& sprite, Vec2 margin) {
    // Both values are captured by copy, because the prefab is run long after this call has
    // returned.
    return {"marker", [sprite, margin](Node& node) {
                // The negative margin makes the frame reach beyond the cell, by 7 for large cells
                // and 4 for small ones; otherwise the cell would hide it.
                UiRect::of(node).stretch(-margin);
                // Sliced with a border of 38: the corners keep their size while the middle
                // stretches to fit the cell.
                node.add<Image>(Sprite::load(sprite), Image::Fit::Sliced).border = Vec2(38);
            }};
}

Prefab choiceCell() {
    return {"choice", [](Node& node) {
                node.add<UiRect>(); // The list gives it its size.
                auto& cell = node.add<WearSleepItemBase>();
                cell.imgItem = addImage(node, "icon", "", {}, {244, 94});
                cell.button = makeButton(node);
                cell.button->Button().hitPadding = 3;
            }};
}

// Makes a fading sheet with a scroll list and ties a component of type List to it. The item prefab
// is left to the caller where one is needed. The column count goes to both the scroll list and the
// component, which must agree on it.
template <class List>
List& addList(Node& parent, std::string name, Pin pin, Vec2 size, Vec2 cellSize, int columns) {
    Node& node = addSheet(parent, std::move(name));
    addView(node, Motion::Fade);
    List& list = node.add<List>();
    list.scrollRect = addScrollList(node, "list", pin, size, ScrollView::Axis::Vertical, cellSize, columns);
    list.content = list.scrollRect->content;
    list.numOfRowCol = columns;
    // The frame is picked by exact size: 186 by 214 gets the large one, and other sizes, such as
    // the choices' 125 by 104, the small one.
    list.selectItemPrefab =
        cellSize == largeCell ? marker("WearSleep/marker_large", Vec2(7)) : marker("WearSleep/marker_small", Vec2(4));
    // Decided at compile time, so that lists without this base need not have the two fields. Each
    // age gets a prefab of its own because the thumbnails' pictures differ.
    if constexpr (std::derived_from<List, WearSleepGroupOfDesigns>) {
        list.itemPrefabClothes1 = thumbnailCell(Age::One);
        list.itemPrefabClothes2 = thumbnailCell(Age::Three);
    }
    return list;
}

Toggle& addToggle(Node& parent, std::string name, Pin pin, Vec2 size, ToggleGroup& group, bool isOn = false) {
    Toggle& toggle = addBox(parent, std::move(name), pin, size).add<Toggle>(isOn);
    toggle.setGroup(group);
    squeezeOnPress(toggle);
    clickOnPress(toggle);
    return toggle;
}

void addPanelToggles(Node& canvas, WearSleepScene& scene) {
    Node& node = addSheet(canvas, "toggles");
    ToggleGroup& group = node.add<ToggleGroup>();
    // Allows both toggles to be off, so that neither panel has to be open. The tabs of the design
    // panel do not ask for this.
    group.allowSwitchOff = true;
    // The return type has to be written out: a deduced one would drop the reference, and the scene
    // would not get the toggle that stands on the canvas.
    const auto add = [&](const std::string& name, Vec2 at) -> Toggle& {
        Toggle& toggle = addToggle(node, name, at, Vec2(164), group);
        toggle.whenOn = addImage(toggle.node(), "ring", "WearSleep/open_ring").node();
        addImage(toggle.node(), "picture", "WearSleep/open_" + name);
        return toggle;
    };
    scene.toggleSample = add("samples", samplesToggleAt);
    scene.toggleDraw = add("design", designToggleAt);
    node.add<Animator>("WearSleep/beckon");
}

UIWearSleepSample& addSamplePanel(Node& canvas) {
    constexpr Vec2 at{136, 0};
    auto& panel = addSheet(canvas, "sample panel").add<UIWearSleepSample>();
    // The component stays on an active sheet, and only this body starts switched off; the view
    // that slides belongs to the body.
    Node& body = addSheet(panel.node(), "view");
    body.setActive(false);
    panel.view = addView(body, Motion::SlideRight);
    addPanel(body, "panel", at, {646, 720});

    // Three cells of 186 take 558 of the list's 612, which leaves 54 for the gaps. sampleCell
    // sizes itself to largeCell as well, so the two have to change together.
    auto& list = addList<WearSleepGroupSample>(body, "pyjamas", at, {612, 464}, largeCell, 3);
    list.itemPrefab = sampleCell();
    // The list reaches 232 above and below its middle and the panel 360, so the buttons at 286 and
    // 284 stand in the strips between.
    list.upBtn = addRoundButton(list.node(), "up", Icon::Up, at + Vec2(0, 286));
    list.downBtn = addRoundButton(list.node(), "down", Icon::Down, at - Vec2(0, 284));
    panel.groupSample = list;
    return panel;
}

/// In the mat's free corners, under the sleeves.
UIToolSticker& addStickerTools(Node& body) {
    auto& tools = addBox(body, "sticker tools", matAt + Vec2(0, -104)).add<UIToolSticker>();
    // As in the sample panel, the tools' component stays active while the row with the buttons is
    // hidden until wanted.
    Node& row = addBox(tools.node(), "view");
    row.setActive(false);
    tools.view = addView(row, Motion::Pop);
    tools.btnDown = addImageButton(row, "shrink sticker", "WearSleep/shrink", {218, -51});
    tools.btnUp = addImageButton(row, "grow sticker", "WearSleep/grow", {218, 51});
    tools.btnDelete = addImageButton(row, "delete sticker", "WearSleep/peel", {-218, 51});
    tools.btnClose = addImageButton(row, "close tools", "WearSleep/stick", {-218, -51});
    return tools;
}

/// The templates and the hint are in world units, but come and go with the panel.
void addWorktop(Node& body, WearSleepScene& scene) {
    Image& mat = addImage(body, "mat", "WearSleep/mat", matAt);
    // The scene takes this node as its raycast area for stickers, so the picture has to receive
    // touches.
    mat.raycastTarget = true;
    scene.uiRaycastSticker = mat.node();

    Node& worktop = mat.node().addChild("worktop");
    // Below this node one unit is one world unit, drawn pixelsPerUnit canvas pixels large, which
    // is what addTemplate expects of its parent.
    worktop.scale = Vec2(pixelsPerUnit);
    // The other age's template could never be shown, and its pictures are large.
    const bool isLittle = Config::isOneYearOld();
    scene.currentDrawClothes = addTemplate(worktop, isLittle ? Age::One : Age::Three);
    (isLittle ? scene.drawClothes1Y : scene.drawClothes3Y) = scene.currentDrawClothes;
    // These have to name the layers and the order with which templates.cpp builds the parts, hence
    // the shared constants.
    scene.paintLayerMask = layerMask(partLayer);
    scene.paintLayerMaskSticker = layerMask(stickerLayer);
    scene.stickerOrder = stickerOrder;

    // Turns a place among the choices into the worktop's units, measured from the mat: (238 - 66 -
    // 238, -228 + 55 - 122) gives (-66, -295) pixels, which are then divided by pixelsPerUnit.
    const Vec2 yellow = (choicesAt + Vec2(-66, 55) - matAt) / pixelsPerUnit;
    scene.animTutDraw = addHintAnimator(worktop, "hints", {{"DrawColor1", {yellow}}, {"DrawColor2", {{0, 0.5f}}}});
    scene.animTutDraw->node().setActive(false);
}

/// It covers the toggles: only its own buttons lead out of it.
UIWearSleepDraw& addDesignPanel(Node& canvas, WearSleepScene& scene) {
    auto& panel = addSheet(canvas, "design panel").add<UIWearSleepDraw>();
    panel.node().setActive(false);
    // Shields them from a second tap while the panel is still sliding.
    addBlocker(addBox(panel.node(), "shield", (samplesToggleAt + designToggleAt) / 2.0f, {190, 390}), "blocker");
    // A sibling of the shield, so the shield does not slide along. Centred on (558, -10) and 190
    // by 390 large, it spans 185 to -205 in height and so covers both toggles, which reach from
    // 172 to -192.
    Node& body = addSheet(panel.node(), "view");
    panel.view = addView(body, Motion::SlideRight);
    addPanel(body, "panel", {238, 0}, {846, 736});
    addWorktop(body, scene);
    panel.dataPaint = "Paint";
    panel.dataPattern = "Pattern";
    panel.dataSticker = "Sticker";
    // Already set by addPanelToggles, which has to run first.
    panel.toggleDraw = scene.toggleDraw;

    ToggleGroup& tabs = body.add<ToggleGroup>();
    const auto addTab = [&](const std::string& name, float y, bool isOn) -> Toggle& {
        // The tabs stand 146 apart and are 132 high, which leaves gaps of 14; their middles come
        // to 268, 122 and -24.
        Toggle& tab = addToggle(body, name + " tab", {tabsX, matAt.y + y}, {112, 132}, tabs, isOn);
        tab.whenOff = addImage(tab.node(), "off", "WearSleep/tab_off").node();
        tab.whenOn = addImage(tab.node(), "on", "WearSleep/tab_on").node();
        addImage(tab.node(), "picture", "WearSleep/tab_" + name);
        return tab;
    };
    // Just one tab of the group may start switched on.
    panel.togglePaint = addTab("paint", 146, true);
    panel.togglePattern = addTab("pattern", 0, false);
    panel.toggleSticker = addTab("sticker", -146, false);

    addImage(body, "tray", "WearSleep/tray", choicesAt);
    panel.groupItem = addList<WearSleepGroupItem>(body, "choices", choicesAt, choicesSize, choiceCellSize, 6);
    panel.groupItem->itemPrefab = choiceCell();
    auto& grid = panel.groupItem->content->require<GridLayout>();
    // With padding on both sides, six cells of 125 and five gaps come to 792 of the list's 800,
    // and two rows of 104 to 226 of its 232. Larger gaps would no longer fit.
    grid.spacing = grid.padding = Vec2(6);
    panel.groupItemCollection =
        addList<WearSleepGroupItemCollection>(body, "designs", choicesAt, choicesSize, largeCell, 3);
    // It lies exactly on the list of choices, so one of the two has to be hidden.
    panel.groupItemCollection->node().setActive(false);

    panel.btnDelete = addRoundButton(body, "clear", Icon::Replay, {buttonsX, 160});
    panel.btnClose = addRoundButton(body, "close", Icon::Close, {buttonsX, 288});
    Node& corner = addBox(body, "corner", {buttonsX, -30});
    // The box is enlarged instead of the button, whose own scale stays as addRoundButton made it.
    corner.scale = Vec2(1.16f);
    panel.btnTick = addRoundButton(corner, "tick", Icon::Tick);
    scene.uiToolSticker = addStickerTools(body);
    return panel;
}

void addBabyOnRug(Node& root, WearSleepScene& scene) {
    const bool sits = Config::isOneYearOld();
    // Both folders have to hold clips of the same names, since only the prefix depends on the age.
    const std::string clips = sits ? "pyjama/1y/" : "pyjama/3y/";
    scene.animWearHello = clips + "hello";
    scene.animWearIdle = clips + "idle";
    scene.animWearShirt = {clips + "admire", clips + "cheer", clips + "cosy"};
    scene.baby = addBaby(root, {.at = px(667, 700),
                                .scale = 1.55f,
                                .sortingOrder = 2,
                                .clip = scene.animWearIdle,
                                .isDressed = false,
                                .hasShadow = true});
    soundEvents(*scene.baby, "WearSleep");
    // Hung from the baby, so the place is measured from the baby's origin and differs with its
    // age.
    scene.effWear = effects::sparkleBurst(scene.baby->node(), {.at = {0, sits ? 0.6f : 1}, .scale = 0.75f});
}

} // namespace

void buildPyjamaCorner(Node& root) {
    addCamera(root);
    addBackground(root, "WearSleep/room");
    auto& scene = root.addChild("WearSleepScene").add<WearSleepScene>();
    addBabyOnRug(root, scene);
    // The hint lies in the world and the toggle on the canvas, hence the division. Both are
    // measured from the middle.
    scene.tutSample = addHintHand(root, "hint", {samplesToggleAt / pixelsPerUnit}).node();

    Node& canvas = addCanvas(root);
    scene.rectTransformCanvas = canvas.require<Canvas>();
    scene.backBtn = addBackButton(canvas);
    scene.btnNext = addNextButton(canvas);
    scene.btnNext->node().setActive(false);
    addPanelToggles(canvas, scene);
    scene.uiWearSleepSample = addSamplePanel(canvas);
    scene.uiWearSleepDraw = addDesignPanel(canvas, scene);
}

} // namespace nursery
