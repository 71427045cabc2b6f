/*
 * Places ten bath toys from a table and adds the effects of their games. addToys turns each row
 * into a prop, a marker for its target and a hint, in table order. The first item then gets three
 * interchangeable looks, so the ball has to stay the first row. The effects belong to the scene
 * rather than to the props: some hang on the baby's "bath_toy" follower and move with it, while
 * the two bubble streams stand at fixed places under the root.
 */
#include "care/wear/attachment_switches.h"
#include "scenes/care/bath/bath_parts.h"
#include "scenes/play/room/bubbles.h"

namespace nursery::bath {
namespace {

using namespace Shower;

struct Toy {
    /// Its sprite and its node's name, the end of the baby's clip, and its hint.
    const char *name, *clip, *hint;
    AudioType sound;
    /// In design pixels: its place, and where its game begins.
    Vec2 at, target;
};

constexpr float shelfScale = 1.15f, playScale = 1.06f * babyScale;

/// The hand ends up on the last that has not been used. The flattest lies under the Next button.
constexpr Toy toys[] = {
    {"ball1", "ball", "PlayItemBall", AudioType::Shower_ball, {250, 668}, {667, 512}},
    {"bubble_pot", "thoibong", "PlayItemWand", AudioType::Shower_thoi_bong, {1112, 507}, {840, 440}},
    {"pig", "conlon", "PlayItemPig", AudioType::Shower_pig, {1254, 507}, {682, 512}},
    {"bubble_gun", "water_gun", "PlayItemBubbleGun", AudioType::Shower_bubble, {1092, 355}, {859, 461}},
    {"water_pistol", "sungnuoc", "PlayItemPistol", AudioType::Shower_water_gun2, {1094, 203}, {478, 461}},
    {"crocodile", "casau", "PlayItemCrocodile", AudioType::Shower_play_boat, {1246, 203}, {442, 518}},
    {"octopus", "bachtuoc", "PlayItemOctopus", AudioType::Shower_bach_tuoc, {1252, 355}, {667, 512}},
    {"shark", "camap", "PlayItemShark", AudioType::Shower_shark, {1170, 664}, {442, 518}},
    {"turtle", "rua", "PlayItemTurtle", AudioType::Shower_fish, {96, 664}, {865, 510}},
    {"duck", "thuyenvit", "PlayItemBoat", AudioType::Shower_boat_duck, {922, 258}, {667, 518}},
};

ItemShowerPlayAnim& addToy(Node& root, const Toy& toy) {
    // The shadow's distance grows with the picture: 46 × 1.15 = 52.9 design pixels below the toy's
    // place.
    addContactShadow(root, px(toy.at.x, toy.at.y + 46 * shelfScale));
    Node& prop = addBathProp(root, toy.name, px(toy.at.x, toy.at.y), pxSize(150, 146));
    Node& picture = *prop.find("picture");
    picture.add<SpriteRenderer>(Sprite::load(std::string("Shower/toys/") + toy.name)).sortingOrder = Props;
    // Scaling the picture alone leaves the press area at 150 by 146.
    picture.scale = Vec2(shelfScale);
    auto& item = prop.add<ItemShowerPlayAnim>();
    item.nameAnim = std::string("2.2.bathe/4.play/") + toy.clip;
    item.nameHand = toy.hint;
    item.audioTypePlaying = toy.sound;
    item.loop = true;
    // The picture is already enlarged by 1.15, so the factor is 1.59 / 1.15, about 1.38, and both
    // together give the play scale of 1.59.
    item.scaleInHand = playScale / shelfScale;
    item.posTarget = addMarker(root, "toy target", px(toy.target.x, toy.target.y));
    return item;
}

/// Each visit has one of three balls.
void addBallLooks(ItemShowerPlayAnim& ball, SkeletonAnimation& baby) {
    const auto showing = [&](const std::string& sprite) {
        // Each call adds a component of its own, since the returned action points to it and the
        // attachment's name is stored there.
        auto& change = ball.node().add<ChangeAttachment>();
        change.anim = baby;
        change.slotName = "bath_ball";
        change.attachmentName = sprite;
        return Action<>(&change, &ChangeAttachment::OnChange);
    };
    auto& looks = ball.node().add<ItemShowerAttachment>();
    // The renderer is on the "picture" child, hence the search below the ball's own node.
    looks.render = ball.node().getInChildren<SpriteRenderer>();
    const Action<> none = showing("");
    for (const char* sprite : {"Shower/toys/ball1", "Shower/toys/ball2", "Shower/toys/ball3"})
        looks.listAttachment.push_back({Sprite::load(sprite), ball.nameAnim, showing(sprite), none});
}

/// Water that a toy squirts for a second.
ParticleSystem& addSquirt(Node& toy, Vec2 at, Spread direction, Spread speed) {
    // Dividing by babyScale cancels the scale that comes down from the baby: 1.5 × 1 / 1.5 = 1.
    ParticleSystem& squirt =
        effects::drops(toy, {.at = at, .order = Spray, .scale = 1 / babyScale, .area = Vec2(0.03f)});
    squirt.settings.loop = false;
    squirt.settings.duration = 0.95f;
    squirt.settings.direction = direction;
    squirt.settings.speed = speed;
    squirt.settings.gravity = 11;
    squirt.settings.lifetime = {0.75f, 0.9f};
    return squirt;
}

/// Bubbles that a toy blows up and to the right.
ParticleSystem& addBlownBubbles(Node& root, Vec2 at, float rate) {
    ParticleSystem& bubbles = addPoppingBubbles(root, {.at = at, .order = Spray, .area = Vec2(0.1f)});
    bubbles.settings.loop = false;
    bubbles.settings.duration = 1.25f;
    bubbles.settings.rate = rate;
    bubbles.settings.direction = {15, 95};
    bubbles.settings.speed = {1.2f, 3.2f};
    bubbles.settings.drag = 0.7f;
    bubbles.settings.lifetime = {3, 4};
    bubbles.settings.size = {0.5f, 1};
    return bubbles;
}

void addPlayEffects(Node& root, ShowerScene& scene) {
    Node& toy = scene.baby->addFollower("bath_toy");
    scene.effGun = addBlownBubbles(root, px(816, 380), 4);
    scene.effGun2 = addBlownBubbles(root, px(925, 380), 8);
    // 180 points left, so this jet is almost level. The next fans 28 degrees to either side of
    // straight up, and the third rises to the right at about 29 degrees.
    scene.effGunWater = addSquirt(toy, pxOffset(-50, -4), {176, 182}, {4.2f, 4.6f});
    scene.effWaterConVoi = addSquirt(toy, pxOffset(0, -44), {62, 118}, {4.5f, 5.8f});
    scene.effWaterConLon = addSquirt(toy, pxOffset(40, 4), {24, 34}, {3.8f, 4.2f});
    const effects::Options atWaterline{.at = pxOffset(0, 28), .order = Spray, .scale = 1 / babyScale};
    scene.effWaterBall = effects::splash(toy, atWaterline);
    scene.effWaterThuyenVit = effects::splash(toy, atWaterline);
    // A count and then a time: 5 drops at the start, 6 at 1.5 s and 6 at 3.5 s. The duration of
    // 3.6 s has to outlast the last burst.
    scene.effWaterThuyenVit->settings.bursts = {{5}, {6, 1.5f}, {6, 3.5f}};
    scene.effWaterThuyenVit->settings.duration = 3.6f;
    scene.boxHandBaby = effects::twinkles(toy, {.order = Spray, .scale = 0.5f, .playOnEnable = true}).node();
    // Inactive for now; with playOnEnable set, activating the node is enough to start the
    // twinkles.
    scene.boxHandBaby->setActive(false);
}

} // namespace

void addToys(Node& root, ShowerScene& scene, std::vector<HintState>& hints) {
    for (const Toy& toy : toys) {
        scene.itemPlay.emplace_back(addToy(root, toy));
        hints.push_back({toy.hint, {px(toy.at.x, toy.at.y)}});
    }
    addBallLooks(*scene.itemPlay.front(), *scene.baby);
    addPlayEffects(root, scene);
}

} // namespace nursery::bath
