/*
 * Assembles the play room: toys on two shelves, a seated baby, a table, a surprise and the board
 * games. PlayInSiteScene is created early, because later steps hand it their parts. Toys are
 * ItemInSite components, and their onSelect and onUnSelect carry the behaviour: ordinary toys fade
 * out while lent to the baby, some add an action of their own, and the four board toys build a
 * board on demand. bindToys and bindBoard look toys up by id, so addToys has to run before them.
 */
#include "scenes/play/room/play_room.h"

#include <algorithm>

#include "engine/base/ranges.h"
#include "engine/tween/tween.h"
#include "hub/baby/baby_config.h"
#include "play/room/item_gift_in_site.h"
#include "play/room/item_in_site.h"
#include "play/room/play_in_site_mini_game_base.h"
#include "play/room/play_in_site_scene.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "scenes/play/boards/boards.h"
#include "scenes/play/room/bubbles.h"

namespace nursery {
namespace {

// Differs from the boards' layer, so the room's mask doesn't cover the pieces of a board.
constexpr int toyLayer = 8;

// These values are the toys' ids. Piano (11) to Numbers (14) have to stay at the end, because
// addToy gives a mini game to each id from Piano on.
enum Toy { Ball = 1, Drum, Hat, Guitar, Plane, Bubbles, Rattle, Horse, Gift, Teddy, Piano, Train, Rings, Numbers };

/// The order of things in the room; the boards lie in front of them all.
enum Order { Shelves, ToyShadows, Toys, Pillow, Baby, Table, Arms, Surprise };

/// What the toys stand on, in design pixels.
constexpr float shelvesFoot = 566, topShelf = shelvesFoot - 366, middleShelf = shelvesFoot - 196,
                lowShelf = shelvesFoot - 26;

// standsOn is the y of the toy's foot and grows downwards: the shelves are at 200, 370 and 540,
// the floor toys beyond 700.
struct ToyPlace {
    Toy toy;
    const char* name;
    const char* sprite;
    float x, standsOn;
};

constexpr ToyPlace toyPlaces[] = {
    {Plane, "plane", "plane", 250, topShelf},
    {Hat, "hat", "hat", 98, middleShelf},
    {Rattle, "rattle", "rattle", 246, middleShelf},
    {Drum, "drum", "drum and sticks", 98, lowShelf},
    {Guitar, "guitar", "guitar", 250, lowShelf},
    {Horse, "horse", "horse", 150, 736},
    {Ball, "ball", "ball", 372, 706},
    {Teddy, "teddy", "teddy", 1086, topShelf},
    {Bubbles, "bubbles", "bubbles", 1236, topShelf},
    {Gift, "gift", "gift", 1086, middleShelf},
    {Numbers, "numbers", "numbers", 1236, middleShelf},
    {Piano, "piano", "piano", 1088, lowShelf},
    {Rings, "rings", "rings", 1238, lowShelf},
    {Train, "train", "train", 1180, 730},
};

// Toys that open a board have an empty animation name.
DataInSiteScenes reactions() {
    using enum AudioType;
    return {{
        {Ball, "play/ball", true, PlayInSide_ball},
        {Drum, "play/drum", true, PlayInSide_drum},
        {Hat, "play/shake_head", false, PlayInSide_cap},
        {Guitar, "play/guitar", true, PlayInSide_guitar},
        {Plane, "play/plane", true, PlayInSide_plane},
        {Bubbles, "play/bubbles", true, PlayInSide_buble},
        {Rattle, "play/rattle", true, PlayInSide_rattle},
        {Horse, "play/horse", true, PlayInSide_toy},
        {Gift, "play/wait", false, PlayInSide_gift_IT},
        {Teddy, "play/teddy", true, PlayInSide_toy2},
        {Piano, "", false, PlayInSide_piano_8},
        {Train, "", false, PlayInSide_train_win},
        {Rings, "", false, PlayInSide_puzzle_wood_win},
        {Numbers, "", false, PlayInSide_puzzle_win},
    }};
}

/// A toy leaves its place for as long as the baby has it. For the gift a new one comes, as it can be opened again.
void lendToBaby(ItemInSite& toy, SpriteRenderer& picture, SpriteRenderer& shadow) {
    // Captures references to components in the tree, so a copy of this lambda may be kept by the
    // toy's events after the function returns.
    const auto fade = [&picture, &shadow](float alpha, float delay) {
        for (SpriteRenderer* part : {&picture, &shadow}) tween::fade(*part, alpha, 0.2f).delay(delay);
    };
    // Reads the toy's position once, so the toy has to be in its final place by now.
    ParticleSystem& puff = effects::puff(*toy.node().parent(), {.at = toy.node().position, .order = Toys});
    toy.onSelect.add(&toy, [&toy, &picture, &puff, fade] {
        // A toy that has already faded out gives no second puff.
        if (picture.color.a > 0) puff.restart();
        fade(0, 0.2f);
        // The gift is gone by 0.4 s, starts to return at 1.8 s and is whole at 2 s, without
        // waiting for onUnSelect.
        if (toy.id == Gift) fade(1, 1.8f);
    });
    toy.onUnSelect.add(&toy, [fade] { fade(1, 0); });
}

void addToy(Node& side, const ToyPlace& place) {
    const Vec2 foot = px(place.x, place.standsOn);
    SpriteRenderer& shadow = addSprite(side, "shadow", "PlayRoom/shadow", foot + pxOffset(0, -4), ToyShadows);
    SpriteRenderer& picture = addSprite(side, place.name, std::string("PlayRoom/") + place.sprite, foot, Toys);
    // Fits the shadow to the toy's width: a picture 195 pixels wide gives a scale of 1.5.
    shadow.node().scale.x = picture.sprite.nativeSize().x / 130;

    Node& node = picture.node();
    // Raises the picture by whatever hangs below its pivot, so that its lower edge rests on the
    // foot: bounds.min.y = -0.8 lifts it by 0.8. This has to precede lendToBaby, which places the
    // puff by this position.
    node.position.y -= picture.sprite.bounds.min.y;
    node.layer = toyLayer;
    addHitArea(node, 8);
    auto& toy = node.add<ItemInSite>();
    toy.id = place.toy;
    toy.idUnlock = std::to_string(place.toy);
    toy.hasMiniGame = place.toy >= Piano;
    // A toy with a board stays on its shelf when it is selected.
    if (!toy.hasMiniGame) lendToBaby(toy, picture, shadow);
}

/// The shelves and the floor before them, as two halves that can slide away.
void addToys(Node& furniture) {
    Node& left = furniture.addChild("left");
    Node& right = furniture.addChild("right");
    addSprite(left, "shelves", "PlayRoom/shelves", px(173, shelvesFoot), Shelves);
    addSprite(right, "shelves", "PlayRoom/shelves", px(1161, shelvesFoot), Shelves);
    // Splits at the x of the baby's seat: the ball at 372 goes left, the teddy at 1086 right.
    for (const ToyPlace& place : toyPlaces) addToy(place.x < 667 ? left : right, place);
}

void seatBaby(Node& furniture, PlayInSiteScene& room) {
    Node& seat = furniture.addChild("seat", px(667, 652));
    addSprite(seat, "shadow", "PlayRoom/shadow", pxOffset(10, 22), ToyShadows).node().scale = {2.8f, 2};
    room.pillow = addSprite(seat, "pillow", "PlayRoom/pillow", Vec2(0), Pillow).node();
    // Set before addBaby, which starts the baby on this clip.
    room.idleAnim = BabyConfig::ANIM_IDLE_NGOI_IDLE;
    room.baby = addBaby(seat, {.scale = 1.45f, .sortingOrder = Baby, .clip = room.idleAnim});
    // Its arms rest on the table.
    room.baby->splitAt("L_upper", Arms);
    room.clappingAnim = "play/clap";
    room.shakeHeadAnim = "play/shake_head";
    room.happyAnim = {"play/happy1", "play/happy2"};
    room.sadAnim = {"play/sad1", "play/sad2"};
    room.eventGun = "gun";
    room.eventHandStart = "hand_start";
    room.eventHandEnd = "hand_end";
    // Behind the baby, so that they fly out from around it and leave its face free.
    room.Efx_StarChange = effects::stars(seat, {.at = {0, 2.6f}, .order = Pillow, .scale = 1.6f});

    // Follows the baby's L_prop and serves twice: as the room's boxHand and as the trigger of the
    // gun's bubbles.
    Collider& hand = addRoundZone(room.baby->addFollower("L_prop"), "baby's hand", Vec2(0), 0.3f);
    room.boxHand = hand.node();
    room.effGun = effects::soapBubbles(seat, {.at = {2.3f, 2}, .area = Vec2(0.1f)});
    room.effGun->trigger = hand;
    ParticleSettings& spray = room.effGun->settings;
    // A single burst: 16 a second for 0.7 s makes about 11 bubbles.
    spray.loop = false;
    spray.rate = 16;
    spray.duration = 0.7f;
    spray.size = {0.25f, 0.55f};
    spray.lifetime = {1.6f, 2.4f};
    spray.speed = {1.6f, 3.2f};
    spray.direction = {25, 80};
    spray.drag = 1;
}

void addTable(Node& furniture) {
    Node& table = addSprite(furniture, "table", "PlayRoom/table", px(667, 456), Table).node();
    addSprite(table, "drawing", "PlayRoom/drawing", pxOffset(-492, 80), Table);
    table.setActive(false);
}

// The node starts switched off, but its component already exists, so that bindToys can tie the
// gift toy's events to it.
Nuvo::ItemGiftInSite& addSurprise(Node& root) {
    SkeletonAnimation& rig = addSkeleton(root, "surprise", "PlayRoom/gift", px(925, 704), Surprise);
    Node& node = rig.node();
    node.add<Collider>(Shape::box(pxSize(170, 370), pxOffset(-8, -185)));
    auto& gift = node.add<Nuvo::ItemGiftInSite>();
    gift.animGift = rig;
    gift.animName = {"balloon", "candy", "clown"};
    gift.animNameClickBubble = "pop";
    gift.eff = effects::confetti(node, {.at = pxOffset(0, -270), .scale = 0.6f});
    node.setActive(false);
    return gift;
}

// A toy with this id has to exist below root, as the search result is used without a check. The
// reference is to the component in the tree, so it outlives the local list.
ItemInSite& findToy(const Node& root, Toy id) {
    const auto toys = root.getAllInChildren<ItemInSite>();
    return **ranges::find(toys, int(id), &ItemInSite::id);
}

/// What some toys do besides their reaction.
void bindToys(Node& root, PlayInSiteScene& room) {
    const auto toy = [&](Toy id) -> ItemInSite& { return findToy(root, id); };

    // The pillow is away for as long as the horse is selected.
    toy(Horse).onSelect.add(room, [&room] { room.ShowOrHidePillow(false); });
    toy(Horse).onUnSelect.add(room, [&room] { room.ShowOrHidePillow(true); });

    Nuvo::ItemGiftInSite& gift = addSurprise(root);
    toy(Gift).onSelect.add(&gift, &Nuvo::ItemGiftInSite::Select);
    toy(Gift).onUnSelect.add(&gift, &Nuvo::ItemGiftInSite::UnSelect);

    // The last argument makes the cloud switch itself off at its start; from then on the toy's
    // events switch it. At 2.2 bubbles a second, each living 5 to 7 s, about 11 to 15 float at
    // once.
    ParticleSystem& bubbles =
        addPoppingBubbles(root, {.at = px(667, 560), .playOnEnable = true, .area = {5.4f, 2}}, true);
    bubbles.settings.rate = 2.2f;
    Node& cloud = bubbles.node();
    toy(Bubbles).onSelect.add(cloud, [&cloud] { cloud.setActive(true); });
    toy(Bubbles).onUnSelect.add(cloud, [&cloud] { cloud.setActive(false); });
}

/// A board is built when its toy is tapped, in place of the last one: all four at once would hold too many pictures.
void bindBoard(Node& root, PlayInSiteScene& room, Toy id, void (*build)(Node&)) {
    findToy(root, id).onSelect.add(room, [&root, &room, id, build] {
        // Tapping the toy of the current board again keeps that board. This relies on idGame being
        // set to the toy's id below.
        if (room.currentMiniGame && room.currentMiniGame->idGame == id) return;
        if (room.currentMiniGame) room.currentMiniGame->node().destroy();
        // The lookup by base class works for all four builders, as each adds a control derived
        // from it.
        auto& board = root.buildChild("board", build).require<Nuvo::PlayInSiteMiniGameBase>();
        board.idGame = id;
        // Replaces the list instead of adding to it, so the board before this one is no longer in
        // it.
        room.miniGameControls = {board};
    });
}

} // namespace

void buildPlayRoom(Node& root) {
    addCamera(root);
    addBackground(root, "PlayRoom/room");
    auto& room = root.addChild("PlayInSiteScene").add<PlayInSiteScene>();
    room.layerItem = layerMask(toyLayer);
    room.dataInSite = reactions();

    Node& furniture = root.addChild("furniture");
    addToys(furniture);
    seatBaby(furniture, room);
    addTable(furniture);
    room.parentItem = furniture.add<Animator>("PlayRoom/shelves");
    bindToys(root, room);
    bindBoard(root, room, Piano, buildPianoBoard);
    bindBoard(root, room, Train, buildTrainBoard);
    bindBoard(root, room, Rings, buildRingBoard);
    bindBoard(root, room, Numbers, buildNumberBoard);

    Node& canvas = addActivityCanvas(root, room);
    // The room holds the button, which starts switched off.
    room.btnBack = addRoundButton(canvas, "close board", Icon::Close, corner::topLeft);
    room.btnBack->node().setActive(false);
}

} // namespace nursery
