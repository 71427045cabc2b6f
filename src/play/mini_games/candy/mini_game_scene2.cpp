/*
 * A routine starts the cannon's firing clip every `fireRate` seconds, and an event within the clip
 * launches the candy, so that shot and animation stay together. Each shot is aimed by trial:
 * random targets are drawn until the predicted path misses the basket or the tries run out.
 * Catches shorten the interval, and the basket glides after the finger between its starting height
 * and a fixed top.
 */
#include "play/mini_games/candy/mini_game_scene2.h"

#include <algorithm>

#include "engine/base/dice.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "foundations/utils/object_pool.h"
#include "play/mini_games/candy/candy_bullet.h"

namespace nursery::MiniGame2 {
namespace {

constexpr float highestBasket = 0.4f;
/// From this rate on, the cannon moves faster; below it, it fires without winding up.
constexpr float rapidFire = 0.5f;
constexpr int aimingTries = 16;
/// A candy that passes this close by the basket might still brush it.
constexpr float aimingMargin = 0.15f;

} // namespace

void MiniGameScene2::onStart() {
    enter(Config::GAME_SCENE::MiniGame2, Config::MINIGAME_TYPE::game_2);
    animCannon->signalled.add(this, &MiniGameScene2::cannonSignalled);
    animCannon->completed.add(this, &MiniGameScene2::cannonCompleted);
    MiniGameBase::onStart();
    posBasketStart = basket->worldPosition().y;
}

void MiniGameScene2::Init() {
    MiniGameBase::Init();
    start(Shots());
}

void MiniGameScene2::AddScore() {
    if (_state == GameState::GameOver) return;
    play(AudioType::MiniGame2_in);
    MiniGameBase::AddScore();
    // These equalities need a score that rises by one. From the default of 2 seconds the interval
    // drops to 1.9, 1.8, 1.65 and 1.5.
    if (currentScore == 5 || currentScore == 8) fireRate -= 0.1f;
    if (currentScore == 12 || currentScore == 16) fireRate -= 0.15f;
}

void MiniGameScene2::OnClickYesQuit() {
    _state = GameState::GameOver;
    ObjectPool::RecycleAll();
}

Routine MiniGameScene2::Shots() {
    while (isPlaying()) {
        isFired = false;
        animCannon->play(gunAnim).timeScale = fireRate <= rapidFire ? 1.8f : 1.5f;
        co_await seconds(fireRate);
    }
}

void MiniGameScene2::cannonSignalled(TrackEntry&, const std::string& event) {
    // `isFired` allows one shot for each round of `Shots`, even if the clip signals twice.
    if (event == (fireRate >= rapidFire ? "end" : "start") && isPlaying() && !isFired) fire();
}

void MiniGameScene2::cannonCompleted(TrackEntry& entry) {
    if (entry.name == gunAnim) animCannon->play(idleAnim, true);
}

void MiniGameScene2::fire() {
    isFired = true;
    play(AudioType::MiniGame2_fire);
    effShot->restart();
    auto& candy = ObjectPool::Spawn<CandyBullet>(candyBullet, gunPos->worldPosition());
    candy.Init(dice::pick(dataCandy));
    // Aiming needs the spawned candy, for its collider's width and its gravity scale.
    candy.Move(gunPos->worldPosition(), aim(candy), offset);
}

// If half of all targets fell in, all 16 tries would do so about once in 65,000 shots.
Vec2 MiniGameScene2::aim(const CandyBullet& candy) const {
    Vec2 target{0};
    // Once in a long while every try falls in, and the basket is given that one.
    for (int tries = 0; tries < aimingTries; ++tries) {
        target = {dice::real(posTargetShotX.x, posTargetShotX.y), dice::real(posTargetShotY.x, posTargetShotY.y)};
        if (!fallsInBasket(candy, target)) break;
    }
    return target;
}

bool MiniGameScene2::fallsInBasket(const CandyBullet& candy, Vec2 target) const {
    const Vec2 start = gunPos->worldPosition(), velocity = CandyBullet::ThrowVelocity(start, target, offset);
    const Rect catches = basket->require<Collider>().worldBounds();
    const float radius = candy.node().require<Collider>().worldBounds().size().x / 2 + aimingMargin;
    // From where the candy meets the basket's rim to where it would meet its bottom.
    const float first = candy.AcrossAt(start, velocity, catches.max.y + radius);
    const float last = candy.AcrossAt(start, velocity, catches.min.y);
    // With a basket from -1 to 1 and a radius of 0.4, a candy that goes from 1.8 at the rim to 1.3
    // at the bottom counts as caught, as 1.3 is less than 1.4. Taking the larger and the smaller
    // value covers flight in either direction.
    return std::max(first, last) > catches.min.x - radius && std::min(first, last) < catches.max.x + radius;
}

void MiniGameScene2::onUpdate() {
    if (!pointer::held() || !isPlaying() || ui::isPointerOver()) return;
    // At 60 frames a second and speed 5 this is a twelfth of the way per frame; the cap keeps a
    // long frame from overshooting the finger.
    const float share = std::min(gameTime::delta() * speedMoveBasKet, 1.0f);
    Vec2 place = glm::mix(basket->worldPosition(), pointer::worldPosition(), share);
    place.y = std::clamp(place.y, posBasketStart, highestBasket);
    basket->setWorldPosition(place);
}

} // namespace nursery::MiniGame2
