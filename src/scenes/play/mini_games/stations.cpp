/*
 * Builds a game in which babies waiting in a line are dragged to the one of four stations that
 * matches their wish. One number ties it together: a station's id is also its index in the
 * stations vector and the id of its entry in dataQuest, and suggestDelivery uses a baby's idQuest
 * as that index. Stations sit on goalLayer and waiting babies on carriedLayer, for which the game
 * gets separate masks.
 */
#include "hub/baby/baby_config.h"
#include "play/mini_games/stations/mini_game_scene1.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "scenes/play/mini_games/frame.h"
#include "scenes/play/mini_games/mini_games.h"

namespace nursery::MiniGame {
namespace {

using namespace MiniGame1;

struct Activity {
    // Part of several paths: "bath" gives the clip "station/bath/idle", the atlas
    // "MiniGame1/bath/back_Atlas" and the picture "MiniGame1/wish/bath".
    std::string name;
    std::vector<std::string> props;
    bool isDressed = true;
};

ItemMiniGame1& addStation(Node& root, int id, const Activity& activity) {
    constexpr float size = 0.86f;
    // Ids 0 to 3 give centres at 190, 508, 826 and 1144 px. The step of 318 exceeds the width of
    // 316 by 2, so neighbouring zones do not overlap.
    Node& node = addZone(root, activity.name, px(190 + 318 * float(id), 290), pxSize(316, 350)).node();
    node.layer = goalLayer;
    const Vec2 floor = pxOffset(0, 140);
    addSprite(node, "shadow", "MiniGame1/shadow", floor, 1).node().scale = Vec2(size);

    auto& station = node.add<ItemMiniGame1>();
    station.id = id;
    station.idle = "station/" + activity.name + "/idle";
    station.active = "station/" + activity.name + "/active";
    station.anim = addBaby(
        node, {.at = floor, .scale = size, .sortingOrder = 2, .clip = station.idle, .isDressed = activity.isDressed});
    const AtlasPtr atlas = Atlas::load("MiniGame1/" + activity.name + "/back_Atlas");
    for (const std::string& prop : activity.props)
        station.dataAttachment.push_back({"station_" + prop, "station/" + prop, atlas, prop});

    if (auto* wear = station.anim->node().get<BabyWear>())
        station.onSelectStart.add(wear, [wear, &station] {
            // The props are set after the change of look, so that they go onto the skin the child
            // has by then.
            wear->changeBaby(std::string(station.anim->skinName()));
            station.SetAttachmentItem();
        });
    ParticleSystem& stars = effects::stars(node, {.at = pxOffset(0, -50), .order = 1, .scale = 1.25f});
    station.onSelectStart.add(&stars, &ParticleSystem::restart);
    return station;
}

/// A baby on a cushion. The node is at its middle, where the finger holds it.
void buildWaitingBaby(Node& node) {
    node.layer = carriedLayer;
    // The box runs from -85 to 165 px across and from -150 to 130 px down, so the middle of the
    // wish at (106, -114) lies inside it and can be grabbed too.
    node.add<Collider>(Shape::box(pxSize(250, 280), pxOffset(40, -10)));
    auto& baby = node.add<BabyQuest>();
    addSprite(node, "cushion", "MiniGame1/cushion", pxOffset(0, 100), 10);
    baby.anim = addBaby(node, {.at = pxOffset(0, 100), .scale = 0.72f, .sortingOrder = 10});
    baby.nameAnim = {"idle/NGOI/idle", "idle/NGOI/idle2", "mini/wave"};
    effects::puff(node, {.playOnEnable = true});

    Node& canvas = addWorldCanvas(node, "wish", pxOffset(106, -114), 10);
    canvas.require<Canvas>().sortingLayer = sorting::normal;
    const BubbleParts bubble = addThoughtBubble(canvas, "bubble", {});
    bubble.view.node().setActive(false);
    baby.uiQuest = bubble.view;
    baby.imgIconQuest = bubble.icon;
    UiRect::of(bubble.icon.node()).setSize(Vec2(88));
}

std::optional<IdleHint::Move> suggestDelivery(const Node& line, const std::vector<ItemMiniGame1*>& stations) {
    for (const BabyQuest* baby : line.getAllInChildren<BabyQuest>()) {
        const ItemMiniGame1& station = *stations.at(baby->idQuest);
        // A baby that is not ready, or whose station is busy, is passed over for the next; when
        // none is left there is no move.
        if (baby->isReady && !station.isPlaying)
            return IdleHint::Move{baby->node().worldPosition(), station.node().worldPosition()};
    }
    return {};
}

} // namespace

void buildStations(Node& root) {
    addCamera(root);
    addBackground(root, "MiniGame1/house");

    auto& game = root.addChild("MiniGameScene1").add<MiniGameScene1>();
    game.nameScene = "MiniGame1";
    game.scoreToWin = 10;
    game.durationGame = 75;
    game.timeAppearBabyQuest = 2;
    game.layerBaby = layerMask(carriedLayer);
    game.layerItem = layerMask(goalLayer);

    const std::vector<std::string> furniture{"back", "front", "toy"};
    std::vector<ItemMiniGame1*> stations;
    for (const Activity& activity :
         {Activity{"bath", furniture, false}, {"bed", furniture}, {"table", furniture}, {"horse", {"back"}}}) {
        const int id = int(stations.size());
        stations.push_back(&addStation(root, id, activity));
        game.dataQuest.push_back({id, Sprite::load("MiniGame1/wish/" + activity.name)});
    }

    for (const auto type : allOf<Config::BABY_TYPE>())
        game.dataCharacter.push_back({nameOf(type), std::string(BabyConfig::rigPath)});
    game.babyQuestPrefab = Prefab("waiting baby", buildWaitingBaby);
    game.parentBabyQuest = root.addChild("line");
    game.posStartBabyQuest = addMarker(root, "first slot", px(116, 605));
    // Dividing by the start makes padding times start x equal 2.56 wherever the marker stands; its
    // x must not be 0.
    game.paddingBabyQuest = 2.56f / game.posStartBabyQuest->position.x;

    // The vector is local to this function, so the lambda keeps a copy of its pointers, while the
    // game is captured by reference.
    addIdleHint(root, game, [&game, stations] { return suggestDelivery(*game.parentBabyQuest, stations); });
    addFrame(game, addCanvas(root).add<UIControl>());
}

} // namespace nursery::MiniGame
