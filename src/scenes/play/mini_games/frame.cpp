/*
 * Supplies what the mini games have in common: a canvas with counters and popups, the idle hint,
 * and two helpers for effects and groups. addFrame creates its nodes under the display's node and
 * stores references in the display and the game, so both must exist before the call. The win and
 * time-up popups share one layout from fillEndPopup and differ in their component, button handlers
 * and decoration.
 */
#include "scenes/play/mini_games/frame.h"

#include "play/mini_games/frame/random_item_start.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/quit_question.h"
#include "scenes/kit/sorting.h"
#include "scenes/kit/ui.h"

namespace nursery::MiniGame {
namespace {

using enum Config::BABY_TYPE;

SkeletonGraphic& addUiSkeleton(Node& parent, std::string name, std::string_view rig, Vec2 at, std::string_view loop) {
    auto& skeleton = parent.addChild(std::move(name), at).add<SkeletonGraphic>(rig);
    skeleton.play(loop, true).mixDuration = 0;
    return skeleton;
}

/// A number on a plate at the top of the screen, with room for a picture on its left end.
Text& addCounter(Node& canvas, const std::string& name, float fromRight) {
    Node& plate = addImage(canvas, name, "MiniGame/pill", {anchor::topRight, -fromRight, -58}).node();
    // The text box spans -42 to 90 around the plate's middle (24 ± 66). The star in addFrame, 84
    // wide at -84, ends at -42, so the two just meet. addFrame reaches the plate as the parent of
    // this text.
    return addLabel(plate, "number", "", {24, 0}, {132, 52}, 36);
}

/// A picture on a panel, over the two buttons of an end popup. Gives the picture, and the button to play again.
std::pair<Node&, ZLUIButton&> fillEndPopup(const PopupParts& parts, EndPopup& popup, std::string_view picture) {
    popup.view = parts.view;
    Node& stage = addImage(parts.panel, "picture", picture, {0, 30}).node();
    popup.btnHome = addRoundButton(parts.panel, "back", Icon::Home, {-125, -215});
    popup.btnHome->node().scale = Vec2(1.35f);
    ZLUIButton& again = addRoundButton(parts.panel, "replay", Icon::Replay, {115, -210});
    again.node().scale = Vec2(1.6f);
    // The replay button goes back to the caller because UIWin keeps it as btnReplay and UIGameOver
    // as btnRestart, while view and btnHome are reached through EndPopup.
    return {stage, again};
}

constexpr Vec2 endPopupSize{810, 550};

UIWin& addWinPopup(Node& canvas) {
    const PopupParts parts = addPopup(canvas, "win", endPopupSize, PopupClose::None);
    auto& popup = parts.root.add<UIWin>();
    const auto [stage, again] = fillEndPopup(parts, popup, "MiniGame/party");
    popup.btnReplay = again;
    popup.btnHome->OnPointerClickCallBack_Completed.add(&popup, &UIWin::OnClickHome);
    again.OnPointerClickCallBack_Completed.add(&popup, &UIWin::OnClickRestart);

    // The loop "shine" and the single "appear" run on separate tracks, so the entrance does not
    // replace the loop.
    addUiSkeleton(stage, "trophy", "MiniGame/trophy", {0, -112}, "shine").play("appear", false, 1).mixDuration = 0;
    addUiBaby(stage, {.type = girl_3y, .at = {-245, -120}, .scale = 0.82f, .clip = "mini/cheer"});
    addUiBaby(stage, {.type = boy_1y, .at = {245, -120}, .scale = 0.88f, .clip = "mini/clap"});

    // Effects measure in world units.
    Node& sky = parts.root.addChild("sky");
    // Under this scale one unit of a child's position is pixelsPerUnit on the canvas. Without it
    // the confetti at ±4.6 would sit almost in the middle.
    sky.scale = Vec2(pixelsPerUnit);
    for (const float side : {-1.0f, 1.0f})
        overUi(effects::confetti(sky, {.at = {4.6f * side, -0.5f}, .scale = 1.15f, .playOnEnable = true}));
    overUi(effects::twinkles(sky, {.at = {0, 1.2f}, .playOnEnable = true, .area = {4, 3}}));
    return popup;
}

UIGameOver& addGameOverPopup(Node& canvas) {
    const PopupParts parts = addPopup(canvas, "time up", endPopupSize, PopupClose::None);
    auto& popup = parts.root.add<UIGameOver>();
    const auto [stage, again] = fillEndPopup(parts, popup, "MiniGame/dusk");
    popup.btnRestart = again;
    popup.btnHome->OnPointerClickCallBack_Completed.add(&popup, &UIGameOver::OnClickHome);
    again.OnPointerClickCallBack_Completed.add(&popup, &UIGameOver::OnClickRestart);

    addUiSkeleton(stage, "clock", "MiniGame/clock", {-125, -2}, "doze").node().scale = Vec2(1.12f);
    addUiBaby(stage, {.type = boy_1y, .at = {150, -118}, .scale = 0.92f, .clip = "mini/oh_well"});
    return popup;
}

} // namespace

void addFrame(MiniGameBase& game, UIControlBase& display, Score score) {
    Node& canvas = display.node();
    game.UiControl = display;
    game.btnBack = addBackButton(canvas);

    display.txtTime = addCounter(canvas, "time", 120);
    addUiSkeleton(*display.txtTime->node().parent(), "clock", "MiniGame/clock", {-84, 0}, "tick");
    // With Hidden, txtScore is not set and no "score star" node is made, so a caller that looks up
    // that node needs Shown.
    if (score == Score::Shown) {
        display.txtScore = addCounter(canvas, "score", 356);
        addImage(*display.txtScore->node().parent(), "score star", "MiniGame/star", {-84, 2}, Vec2(84));
    }

    display.UiWin = addWinPopup(canvas);
    display.UiGameOver = addGameOverPopup(canvas);
    display.uiQuit = addQuitQuestion(canvas);
}

void addIdleHint(Node& root, MiniGameBase& game, std::function<std::optional<IdleHint::Move>()> suggest) {
    auto& hint = root.addChild("IdleHint").add<IdleHint>();
    hint.isWanted = [&game] { return game.isPlaying(); };
    hint.hand = addHintHand(hint.node(), "hint");
    hint.hand->moveSeconds = 1;
    hint.suggest = std::move(suggest);
}

ParticleSystem& overUi(ParticleSystem& effect) {
    // An effect can hold further systems below its node, so the layer is set on each one found. A
    // system added later keeps its own layer, hence an effect is passed in when complete.
    for (ParticleSystem* system : effect.node().getAllInChildren<ParticleSystem>()) system->sortingLayer = sorting::ui;
    return effect;
}

void showOneChild(Node& group) {
    auto& draw = group.add<RandomItemStart>();
    for (Node* child : group.children()) {
        // Each child is switched off here and left to RandomItemStart. A child added after the
        // call is neither hidden nor in the list.
        child->setActive(false);
        draw.list.emplace_back(child);
    }
}

} // namespace nursery::MiniGame
