/*
 * Builds the bedtime scene: a room with window, clock and lamp, the bed with the baby, the toys,
 * and the hints that lead through the steps. The helpers fill SleepScene with references, clip
 * names and items, and makeItem ties a touchable item to its step. The hints are made after the
 * things they point at. The picker and the clock's or lamp's items report back through the scene,
 * so it has to exist before them all.
 */
#include "scenes/care/sleep/bedroom.h"

#include "care/sleep/sleep_wear.h"
#include "foundations/props/swipe_detector.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/callback_on_enable.h"
#include "scenes/care/sleep/bedroom_parts.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/picker.h"
#include "scenes/kit/ui.h"

namespace nursery {
namespace {

using namespace bedroom;
using namespace Sleep;

const Vec2 windowAt = px(276, 178), lampAt = px(310, 488), clockAt = px(138, 488), basketAt = px(1040, 600);
// Shared by the steps' hints and by WayOn's, so that both point at the same spots: (1040, 500) for
// the bears and (310, 368) for the lamp.
const Vec2 onBears = basketAt + pxOffset(0, -100), onLamp = lampAt + pxOffset(0, -120);

std::string ownSprite(const char* name) {
    return (Config::isBoy() ? "Sleep/boy/" : "Sleep/girl/") + std::string(name);
}

void addBed(Node& root, SleepScene& scene) {
    Node& bed = root.addChild("bed", px(667, 738));
    scene.bed = bed;
    addSprite(bed, "cradle", ownSprite("cradle"), Vec2(0), cradle);
    addSprite(bed, "footboard", ownSprite("footboard"), Vec2(0), footboard);

    scene.baby = addBaby(
        bed, {.at = pxOffset(0, -158), .scale = 1.35f, .sortingOrder = baby, .clip = "sleep/rest", .isDressed = false});
    scene.slotBear = "clothes/bear";
    // Needs slotBear, which is therefore set just before. The baby's drawing is divided at that
    // slot to give the bear a place in the drawing order.
    scene.baby->splitAt(scene.slotBear, arms);
    scene.baby->node().add<SleepWear>().baby = scene.baby;
    scene.animSleep = "sleep/rest";
    scene.animCool = "sleep/cold";
    scene.animBear = "sleep/bear";
    scene.animYawn = "sleep/yawn";
    scene.animSleeping = "sleep/asleep";
    scene.animWakeUp = "sleep/wake";
    scene.animIdle = "sleep/awake";

    // The pictures count from 1 but the list from 0, so "Sleep/blanket1" has index 0.
    for (int look = 1; look <= 5; ++look) scene.iconBlanketOpen.push_back("Sleep/blanket" + std::to_string(look));
    // The id is appended to the picture's name, so the ids in this group have to match the
    // numbered blankets. The bed thus starts with the blanket that was chosen before.
    const std::string chosen = DataItemGroup::load("Data/Sleep/DataItemGroupBlanket").chosenId();
    scene.blanketRender = addSprite(bed, "blanket", "Sleep/blanket" + chosen, pxOffset(0, -208), blanket);
    scene.blanketRender->node().scale.x = 0.97f;
    makeItem<ItemSleep>(scene.blanketRender->node(), ItemId::blanket, chooseBlanket, {470, 200}, pxOffset(0, 85))
        .nameItem = "Blanket";

    Node& basket = addSprite(root, "bears", "Sleep/basket", basketAt, furniture).node();
    makeItem<ItemSleep>(basket, ItemId::bear, chooseBear, {210, 225}).nameItem = "Bear";
}

void addWindow(Node& room, SleepScene& scene) {
    Node& window = room.addChild("window", windowAt);
    window.scale = Vec2(0.92f);
    addSprite(window, "evening", "Sleep/window/evening", Vec2(0), wall);
    addSprite(window, "morning", "Sleep/window/morning", Vec2(0), wall);
    // On narrow screens the scene decides by chance.
    scene.isCuaSo_Open = screen::aspect() > 1.5f;
    // The first clip has to agree with the flag: "mo" if it is set and "dong" if not. A 16:9
    // screen, at 1.78, gets "mo"; a 4:3 one, at 1.33, gets "dong".
    scene.cuaSoAnimation =
        addSkeleton(window, "casements", "Sleep/window", Vec2(0), furniture, scene.isCuaSo_Open ? "mo" : "dong");
    // The listener looks at neither argument, so whichever event a casement clip signals plays
    // this sound.
    scene.cuaSoAnimation->signalled.add(window, [](TrackEntry&, const std::string&) {
        SoundManager::Ins().PlaySoundFromClip(Clip::load("Sounds/Sleep/window_shut"));
    });
    makeItem<ItemSleep>(window, ItemId::window, noStep, {260, 230}, Vec2(0));
    // Hung from the room and not from the window, whose scale of 0.92 would otherwise shrink the
    // hand too.
    scene.tutWindow = addHintHand(room, "window hint", {windowAt}).node();
}

void addLamp(Node& room, SleepScene& scene) {
    SkeletonAnimation& look = addSkeleton(room, "lamp", "Sleep/lamp", lampAt, furniture + 1);
    look.node().scale = Vec2(1.1f);
    auto& lamp = makeItem<ItemLamp>(look.node(), ItemId::lamp, lightOut, {150, 190});
    lamp.isAutoCompleteStep = true;
    lamp.anim = look;
    lamp.animIdleOn = "on";
    lamp.animIdleOff = "off";

    // Centred 120 pixels from the lamp's origin, the same spot as onLamp.
    SpriteRenderer& light = addSprite(room, "lamplight", "Sleep/halo", lampAt + pxOffset(0, -120), furniture);
    light.color = Color::hex(0xfff09a);
    light.node().scale = Vec2(1.9f);
    addSprite(room, "night", "Sleep/night", Vec2(0), night);
    Node& stars = room.addChild("wall stars");
    // To either side of the bed, and never on the baby's face.
    for (const float x : {190.f, 1144.f})
        effects::twinkles(stars, {.at = px(x, 170), .order = glow, .playOnEnable = true, .area = pxSize(480, 340)});
    // The scene and the lamp share one animator, so both act on the same state of the light. It
    // sits on the room; the bed hangs from the root, outside it.
    scene.animLight = lamp.animator = room.add<Animator>("Sleep/light");
}

void addClock(Node& room, SleepScene& scene) {
    SkeletonAnimation& look = addSkeleton(room, "clock", "Sleep/clock", clockAt, furniture + 1);
    look.node().scale = Vec2(1.25f);
    auto& clock = makeItem<ItemClock>(look.node(), ItemId::clock, Step::alarm, {140, 165});
    clock.anim = look;
    clock.idleName = "idle";
    clock.jumpName = "jump";
    clock.ringName = "hush";
    // The hands hang from a follower of the clock's "body", so that they go along when the drawing
    // moves.
    Node& dial = look.addFollower("body");
    clock.hour = addSprite(dial, "hour", "Sleep/clock/hour", Vec2(0), furniture + 2).node();
    clock.minute = addSprite(dial, "minute", "Sleep/clock/minute", Vec2(0), furniture + 2).node();
    clock.hour->rotation = 120;
    scene.itemClock = clock;
}

/// Later visits rest at the rocking step, which never ends by itself: this points at the bears, or else at the lamp.
class WayOn : public Component {
public:
    Ref<Node> toBears, toLamp;

    // Asks again each time the node is switched on, so a bear chosen in the meantime counts.
    // Exactly one of the two hands is then active. The scene and its baby must exist by then, and
    // both references must be set.
    void onEnable() override {
        const bool hasBear = SleepScene::Ins->baby->findAttachment(SleepScene::Ins->slotBear) != nullptr;
        toBears->setActive(!hasBear);
        toLamp->setActive(hasBear);
    }
};

Node& addWayOn(Node& hints) {
    auto& way = hints.addChild("way on").add<WayOn>();
    // Stays off while the scene is being built; onEnable uses its references untested, and they
    // are set just below.
    way.node().setActive(false);
    way.toBears = addHintHand(way.node(), "hint to bears", {onBears}).node();
    way.toLamp = addHintHand(way.node(), "hint to lamp", {onLamp}).node();
    return way.node();
}

void addSteps(Node& root, SleepScene& scene, std::pair<Vec2, Vec2> toyPlaces) {
    scene.stepManager = root.addChild("steps").add<StepManager>();
    Node& hints = root.addChild("hints");
    scene.hints = hints;
    const auto hand = [&](const char* name, const std::vector<Vec2>& places) -> Node& {
        return addHintHand(hints, std::string("hint ") + name, places).node();
    };
    // Nine entries whose position counts: 0 is the pull, 5 the rocking and 8 the clock, so an
    // entry put in between shifts those after it. Position 5 holds the rocking hand in the
    // tutorial and WayOn's pair of hands afterwards. The braces are evaluated from left to right,
    // so the hints are also created in this order.
    scene.stepManager->stepsObj = {
        hand("pull", {px(720, 570), px(720, 410)}),
        hand("blanket", {px(760, 510)}),
        hand("bears", {onBears}),
        hand("first toy", {toyPlaces.first}),
        hand("second toy", {toyPlaces.second}),
        SleepScene::IsTutorial() ? hand("rock", {px(820, 620), px(520, 620)}) : addWayOn(hints),
        hand("lamp", {onLamp}),
        addDream(hints),
        hand("clock", {clockAt + pxOffset(10, -64)})};
    // Names steps, not hints, and leaves some out: chooseBear, for one, is not among them.
    scene.stepManager->indexStepHand = {Step::pullBlanket, chooseBlanket, Step::rockBed,
                                        lightOut,          Step::asleep,  Step::alarm};
}

void addPicker(Node& canvas, SleepScene& scene) {
    UIItemGroup& picker = addVerticalPicker(canvas, "picker", {.closeButton = true});
    scene.UiItemGroup = picker;
    // The scene closes it, and counts the step first.
    picker.UseCloseButton = false;
    // The call with true has to come first, as the second call closes the picker and so may set
    // off the listener below, which passes false.
    picker.btnClose->onClick.add(scene, [&scene] {
        scene.OnClickCloseGroupItem(true);
        scene.OnClickCloseUIGroupItem();
    });
    // Catches closings that do not come from the button. After a tap on the button it can run as
    // well, so OnClickCloseGroupItem has to bear a second call, with false.
    picker.node().add<CallbackOnEnable>().onCallDisable.add(scene, [&scene] { scene.OnClickCloseGroupItem(false); });
}

void addSuggestion(Node& root, SleepScene& scene) {
    Node& canvas = addWorldCanvas(root, "thought", px(945, 130), dream);
    // Multiplied and not assigned, to keep the scale that addWorldCanvas has given the canvas.
    canvas.scale *= 1.6f;
    const BubbleParts bubble = addThoughtBubble(canvas, "suggestion", "");
    scene.questGroup = bubble.view.node();
    scene.imgQuest = bubble.icon;
    scene.btnQuest = makeButton(*scene.questGroup);
    scene.questGroup->setActive(false);
    scene.configBabyOrders = &ConfigBabyOrder::load();
    Node& hint = addHintHand(root, "hint suggestion", {px(1000, 190)}).node();
    // The hint waits until the bubble has finished appearing, so that the hand does not point at
    // something still growing.
    bubble.view.ShowBehavior.onCallback_Completed.add(hint, [&hint] { hint.setActive(true); });
}

} // namespace

void buildBedroom(Node& root) {
    addCamera(root);
    auto& swipes = root.addChild("swipes").add<SwipeDetector>();
    swipes.detectSwipeOnlyAfterRelease = true;
    swipes.SWIPE_THRESHOLD = 0.55f;

    SleepScene& scene = root.addChild("SleepScene").add<SleepScene>();
    scene.renderBG = addBackground(root, "");
    // The other room stays unloaded.
    (Config::isBoy() ? scene.bgBoy : scene.bogGirl) = Sprite::load(ownSprite("room"));

    Node& room = root.addChild("room");
    addWindow(room, scene);
    addClock(room, scene);
    addLamp(room, scene);
    addBed(root, scene);
    // The toys are made before addSteps begins, because its hints need the two places that addToys
    // returns.
    addSteps(root, scene, addToys(root));
    scene.sheepCountUI = addMeadow(root);
    scene.mosquito = addMosquitoes(root);
    addSuggestion(root, scene);
    addPicker(addActivityCanvas(root, scene), scene);
}

} // namespace nursery
