/*
 * Throws a pooled candy on a ballistic path, foretells where such a path crosses a given height,
 * and returns the candy to the pool when it is caught or bursts.
 */
#include "play/mini_games/candy/candy_bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundations/utils/object_pool.h"
#include "foundations/utils/utils.h"
#include "play/mini_games/candy/basket.h"

namespace nursery {

void CandyBullet::Init(Sprite sprite) {
    isInit = false;
    render->sprite = std::move(sprite);
}

void CandyBullet::Move(Vec2 start, Vec2 target, float offset) {
    rib->velocity = ThrowVelocity(start, target, offset);
    rib->addTorque(float(dice::between(-50, 49)));
}

Vec2 CandyBullet::ThrowVelocity(Vec2 start, Vec2 target, float offset) {
    return Nuvo::Utils::BallisticVel(target, start, 30, offset);
}

float CandyBullet::AcrossAt(Vec2 start, Vec2 velocity, float y) const {
    const float fall = -physics::gravity.y * rib->gravityScale;
    // The later crossing, on the way down: with a fall of 10, an upward speed of 10 and 15 to
    // drop, (10 + 20) / 10 = 3 seconds. For a height above the arc it gives the time of the peak.
    const float time =
        (velocity.y + std::sqrt(std::max(velocity.y * velocity.y + 2 * fall * (start.y - y), 0.0f))) / fall;
    return start.x + velocity.x * time;
}

void CandyBullet::onTriggerEnter(Collider& other) {
    // The first trigger of any kind uses up the chance to score; `Init` renews it for the next
    // flight.
    if (std::exchange(isInit, true) || other.node().tag != "Player") return;
    other.node().require<MiniGame2::Basket>().EatCandy();
    ObjectPool::Recycle(node());
}

void CandyBullet::onCollisionEnter(Collider& other) {
    if (other.node().tag != "Item") return;
    ObjectPool::Spawn(effectExplode, node().worldPosition()).require<ParticleSystem>().setSprite(render->sprite);
    ObjectPool::Recycle(node());
}

} // namespace nursery
