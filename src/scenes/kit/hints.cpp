/*
 * Builds the hands that show where to tap or drag, and an animator that switches between them.
 * Each hint is an inactive node with the hand's skeleton on it or below it, and the animator's rig
 * is put together as JSON whose poses say which hint nodes are on.
 */
#include "scenes/kit/hints.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_fwd.h"
#include "scenes/kit/world.h"

namespace nursery {

SkeletonAnimation& addHand(Node& parent) {
    return addSkeleton(parent, "hand", "HandGuide/hand", Vec2(0), sorting::hint);
}

HintHand& addHintHand(Node& parent, std::string name, const std::vector<Vec2>& places) {
    // `at` throws on an empty list, so `addHintAnimator` skips the states that have no places.
    Node& node = parent.addChild(std::move(name), places.at(0));
    node.setActive(false);
    HintHand& hint = node.add<HintHand>();
    hint.hand = addHand(node);
    // The path is relative to the first place, where the node itself stands: (1, 1) and (3, 2)
    // give one step of (2, 1).
    for (std::size_t i = 1; i < places.size(); ++i) hint.path.push_back(places[i] - places[0]);
    // One place gives 0.6 seconds, and three places, with two steps between them, give 1.4.
    hint.moveSeconds = 0.6f + 0.4f * float(hint.path.size());
    return hint;
}

Animator& addHintAnimator(Node& parent, std::string name, const std::vector<HintState>& states) {
    Node& node = parent.addChild(std::move(name));
    const auto handOf = [](const HintState& state) { return "hint " + state.name; };

    // Each hint has a hand of its own, and each state switches on just its own.
    Json hands = Json::array(), allOff = Json::object();
    for (const HintState& state : states) {
        if (state.places.empty()) continue;
        addHintHand(node, handOf(state), state.places);
        hands.push_back(handOf(state));
        allOff[handOf(state)] = false;
    }
    Json rig{{"rig", node.name}, {"nodes", hands}};
    rig["clips"]["no hint"]["pose"] = allOff;
    for (const HintState& state : states) {
        // Starting from all hands off makes a change of state hide the hand of the state before.
        Json& pose = rig["clips"][state.name]["pose"] = allOff;
        if (!state.places.empty()) pose[handOf(state)] = true;
    }
    return node.add<Animator>(parseRig(node.name, rig.dump(), nullptr));
}

} // namespace nursery
