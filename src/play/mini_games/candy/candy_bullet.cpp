#include "play/mini_games/candy/candy_bullet.h"

#include "engine/physics/collider.h"
#include "foundations/utils/object_pool.h"
#include "foundations/utils/utils.h"
#include "play/mini_games/candy/basket.h"

namespace nursery {

void CandyBullet::Init(Sprite sprite) {
    isInit = false;
    render->sprite = std::move(sprite);
}

void CandyBullet::Move(Vec2 start, Vec2 target, float offset) {
    rib->velocity = Nuvo::Utils::BallisticVel(target, start, 30, offset);
    rib->addTorque(float(dice::between(-50, 49)));
}

void CandyBullet::onTriggerEnter(Collider& other) {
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
