#include "care/bath/rinse_foam.h"

#include <algorithm>
#include <cmath>

#include "engine/base/dice.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace nursery::Shower {
namespace {

/// Of the wash: how long one clump slides, and how far, in world units: down, out, and out at least to the ears.
constexpr float slideSeconds = 1.4f, fall = 0.8f, spread = 0.35f, reach = 1.05f;
constexpr float dripSeconds = 0.55f, dripFall = 1.1f;

SpriteRenderer& pictureOf(Node& clump) {
    return clump.children().at(0)->require<SpriteRenderer>();
}

/// Where the clump's picture is whole: its picture is drawn from there.
Vec2 homeOf(Node& clump) {
    return -pictureOf(clump).node().position;
}

} // namespace

void RinseFoam::onCreate() {
    Clear();
}

void RinseFoam::Clear() {
    for (const Ref<Node>& clump : clumps) {
        tween::kill(*clump);
        clump->setActive(false);
    }
    for (const Ref<SpriteRenderer>& drop : drips) {
        tween::kill(drop->node());
        drop->node().setActive(false);
    }
}

void RinseFoam::WashAway(float alpha) {
    Clear();
    const float stagger = (seconds - slideSeconds) / float(std::max<std::size_t>(clumps.size(), 1));
    for (std::size_t i = 0; i < clumps.size(); ++i) {
        Node& clump = *clumps[i];
        clump.position = homeOf(clump);
        clump.scale = Vec2(1);
        clump.rotation = 0;
        pictureOf(clump).color.a = alpha;
        clump.setActive(true);
        slideOff(clump, float(i) * stagger + dice::real(0, stagger));
    }
    for (std::size_t i = 0; i < drips.size() && !clumps.empty(); ++i) {
        const std::size_t from = i % clumps.size();
        Node& clump = *clumps[from];
        const Vec2 underneath = homeOf(clump) - Vec2(0, pictureOf(clump).sprite.bounds.size().y * 0.35f);
        drip(*drips[i], underneath, float(from) * stagger + dice::real(0.3f, 0.8f));
    }
}

void RinseFoam::slideOff(Node& clump, float delay) {
    const Vec2 home = clump.position;
    // Out to the side first and then down, so that nothing runs over the eyes.
    const float side = home.x < 0 ? -1.0f : 1.0f;
    const float out = side * std::max(std::abs(home.x) + spread, reach) * dice::real(1, 1.15f);
    const float down = home.y - fall * dice::real(0.85f, 1.15f);
    const float start = delay + 0.12f;
    // A little swell as the water hits it, then ever faster down and smaller.
    tween::scale(clump, 1.08f, 0.18f).delay(delay).ease(Ease::OutQuad);
    tween::localMoveX(clump, out, slideSeconds).delay(start).ease(Ease::OutQuad);
    tween::localMoveY(clump, down, slideSeconds).delay(start).ease(Ease::InQuad);
    tween::rotate(clump, side * dice::real(-30, -12), slideSeconds).delay(start).ease(Ease::InQuad);
    tween::scale(clump, 0, slideSeconds - 0.18f).delay(delay + 0.3f).ease(Ease::InQuad).onComplete(&clump, [&clump] {
        clump.setActive(false);
    });
}

void RinseFoam::drip(SpriteRenderer& drop, Vec2 from, float delay) {
    Node& node = drop.node();
    node.position = from;
    node.scale = Vec2(0);
    node.setActive(true);
    tween::scale(node, Vec2(0.8f, 1.1f), 0.2f).delay(delay).ease(Ease::OutBack);
    tween::localMove(node, from - Vec2(0, dripFall), dripSeconds).delay(delay + 0.2f).ease(Ease::InQuad);
    tween::scale(node, Vec2(0.3f, 0.5f), dripSeconds).delay(delay + 0.2f).ease(Ease::InQuad).onComplete(&node, [&node] {
        node.setActive(false);
    });
}

Node& addRinseClump(RinseFoam& foam, const Sprite& picture, int sortingOrder) {
    const Vec2 middle = picture.bounds.centre();
    Node& clump = foam.node().addChild("clump", middle);
    clump.addChild("picture", -middle).add<SpriteRenderer>(picture).sortingOrder = sortingOrder;
    foam.clumps.emplace_back(clump);
    return clump;
}

} // namespace nursery::Shower
