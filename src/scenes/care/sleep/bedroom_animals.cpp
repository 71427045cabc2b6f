/*
 * Builds the creatures of the sleeping scene: a popup meadow of sheep to count, a dream cloud with
 * a single sheep in it, and a swarm of mosquitoes. Each of the three public builders returns a
 * node that it has switched off, so the caller decides when it shows. They fill in the fields of
 * the game components and leave the play to those. The meadow and the dream share one leap effect,
 * handed over as a prefab.
 */
#include "care/sleep/mosquito.h"
#include "care/sleep/sheep.h"
#include "engine/base/dice.h"
#include "engine/tween/tween.h"
#include "foundations/ui/animation_object.h"
#include "foundations/utils/auto_destroy.h"
#include "scenes/care/sleep/bedroom_parts.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/ui.h"

namespace nursery::bedroom {
namespace {

// The sheep's nodes and the mask in layerSheep both take this number; a sheep on another layer
// would fall outside the mask.
constexpr int sheepLayer = 9;

/// Keeps its node just below another without turning or scaling with it.
class Beside : public Component {
public:
    // Set this as soon as the component is added, because onUpdate reads it without a test for
    // null.
    Ref<Node> leader;

    void onUpdate() override { node().setWorldPosition(leader->worldPosition() + pxOffset(0, 40)); }
};

/// Dims the room as far as a panel has popped up.
class Veil : public Component {
public:
    Ref<Node> panel;

    void onUpdate() override {
        auto& shade = node().require<SpriteRenderer>();
        shade.setEnabled(panel->isActive());
        // The clamp keeps the alpha in range if the panel's scale swings past 1: a scale of 0.5
        // gives half the darkness, 1.1 counts as 1.
        shade.color.a = glm::clamp(panel->scale.x, 0.f, 1.f);
    }
};

void buildLeap(Node& node) {
    node.add<Nuvo::AutoDestroy>(1.6f, true);
    SkeletonAnimation& sheep = addSkeleton(node, "leaping", "Sleep/sheep", Vec2(0), dream + 4);
    sheep.node().scale = Vec2(1.1f);
    sheep.play("leap");
    effects::sparkleBurst(node, {.playOnEnable = true});
}

/// A star with the number that is spoken.
void addNumber(Node& parent, int number) {
    Node& star = addSprite(parent, "number", "Sleep/count_star", Vec2(0), dream + 2).node();
    addLabel(addWorldCanvas(star, "digits", Vec2(0), dream + 3), "count", std::to_string(number), {}, {100, 80}, 54);
    star.scale = Vec2(0);
    // The steps add up to 0.35 + 0.8 + 0.3 = 1.45 seconds, just inside the 1.6 that buildLeap
    // gives the parent.
    tween::sequence(star)
        .append(tween::scale(star, 1, 0.35f).ease(Ease::OutBack))
        .appendInterval(0.8f)
        .append(tween::scale(star, 0, 0.3f).ease(Ease::InBack));
}

} // namespace

Node& addMeadow(Node& root) {
    Node& meadow = addSprite(root, "meadow", "Sleep/meadow", px(700, 385), dream).node();
    meadow.scale = Vec2(0.96f);
    meadow.setActive(false);
    // The veil hangs on the root and not on the meadow, so that it covers the room at full size
    // while the panel is still small. Its order, night, lies behind the meadow's dream.
    addSprite(root, "veil", "Sleep/night", Vec2(0), night).node().add<Veil>().panel = meadow;
    AnimationObject& view = meadow.add<AnimationObject>();
    view.useShow = view.useHide = true;
    // It waits for the baby to hug its bear, and for the last sheep to leap.
    view.animationDataShow = showAnimation(Motion::Pop);
    view.animationDataShow.scale.startDelay = 1.6f;
    view.animationDataHide = hideAnimation(Motion::Pop);
    view.animationDataHide.scale.startDelay = 1.4f;

    SleepCountSheep& counting = meadow.add<SleepCountSheep>();
    counting.layerSheep = layerMask(sheepLayer);
    // The lambda holds a reference, so the number is read when the prefab is built and not here:
    // with countSheep at 4 the star says 5.
    counting.effClick = Prefab("counted", [&counting](Node& node) {
        buildLeap(node);
        addNumber(node, counting.countSheep + 1);
    });
    Node& flock = meadow.addChild("flock");
    counting.parentContent = flock;
    for (int i = 0; i < counting.maxSheep; ++i) {
        const int row = i / 5, column = i % 5;
        // Rows of five about the middle column, with odd columns 22 lower. Sheep 6 has row 1 and
        // column 1, which gives x = -196 and y = 176 - 14 + 22 = 184.
        const Vec2 at = pxOffset(float(column - 2) * (row ? 196 : 208), float(row * 176 - 14 + column % 2 * 22));
        SkeletonAnimation& sheep = addSkeleton(flock, "sheep", "Sleep/sheep", at, dream + 1);
        // A random start within the clip keeps the flock from grazing in step.
        sheep.play("graze", true).trackTime = dice::real(0, 3);
        sheep.node().scale = Vec2(1.14f);
        sheep.node().layer = sheepLayer;
        sheep.node().add<Collider>(Shape::box(pxSize(170, 145)));
    }
    // Takes the first sheep's place, so it has to come after the loop and needs maxSheep to be at
    // least 1.
    Node& hint = meadow.addChild("sheep hint", flock.children().front()->position);
    addHintHand(hint, "hand").node().setActive(true);
    counting.tut = hint;
    return meadow;
}

Node& addDream(Node& parent) {
    Node& cloud = addSprite(parent, "dream", "Sleep/dream", px(960, 112), glow).node();
    cloud.setActive(false);
    Node& sheep = cloud.addChild("dream sheep");
    sheep.add<Collider>(Shape::box(pxSize(190, 140)));
    auto& click = sheep.add<Sleep::SheepClick>();
    click.eff = Prefab("woken", buildLeap);
    click.content = addSkeleton(sheep, "floating", "Sleep/sheep", Vec2(0), glow, "float").node();
    click.content->scale = Vec2(0.85f);
    addSprite(cloud, "moon", "Sleep/moon", pxOffset(-10, 0), glow).color = Color::hex(0xffe27a);
    // The cloud, the moon and the sheep share the order glow, so only their place in the tree sets
    // them apart. This moves the sheep from before the moon to after it.
    sheep.setSiblingIndex(1);
    return cloud;
}

Node& addMosquitoes(Node& root) {
    // From off screen, each by a longer way than the last, to a place of its own on the baby or its bed.
    const std::vector<Vec2> ways[] = {
        {px(-260, 330), px(100, 250), px(330, 340), px(440, 320), px(530, 325)},
        {px(1600, 480), px(1250, 380), px(1080, 470), px(1010, 330), px(900, 322), px(810, 325)},
        {px(-260, 700), px(120, 560), px(330, 680), px(420, 440), px(220, 400), px(300, 520), px(500, 500)},
        {px(1600, 60), px(1230, 180), px(1200, 600), px(980, 660), px(1120, 420), px(980, 490), px(830, 500)},
        {px(300, -220), px(200, 120), px(620, 60), px(1000, 240), px(700, 560), px(400, 300), px(470, 160),
         px(630, 150)}};
    Node& swarm = root.addChild("mosquitoes");
    swarm.setActive(false);
    for (const std::vector<Vec2>& way : ways) {
        Node& node = addSkeleton(swarm, "mosquito", "Sleep/mosquito", way.front(), insects).node();
        node.scale = Vec2(0.55f);
        node.add<Collider>(Shape::circle(2));
        Mosquito& mosquito = node.add<Mosquito>();
        mosquito.path = way;
        mosquito.audioSource = node.add<AudioSource>();
        mosquito.animIdleFly = "fly";
        mosquito.animIdleFlyEnd = "land";
        mosquito.animIdle = "sit";
        mosquito.animAttack = "bite";
        mosquito.animDieFly = "tumble";
        mosquito.animDieIdle = "bounce";
        // True for the first way alone, by comparing addresses. The loop variable must stay a
        // reference, since a copy would never match.
        mosquito.iSelectTut = &way == ways;
        if (mosquito.iSelectTut) {
            mosquito.tut = addHintHand(swarm, "hint mosquito", {way.front()}).node();
            // The hand is a child of the swarm, so it follows by component; the other mosquitoes
            // carry a ring as their own child, which takes on their scale.
            mosquito.tut->add<Beside>().leader = node;
        } else {
            mosquito.tut = addSprite(node, "ring", "Sleep/mosquito/ring", Vec2(0), glow).node();
        }
    }
    return swarm;
}

} // namespace nursery::bedroom
