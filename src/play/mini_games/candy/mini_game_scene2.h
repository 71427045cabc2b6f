#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/skeleton/skeleton_animation.h"
#include "play/mini_games/candy/candy_bullet.h"
#include "play/mini_games/frame/mini_game_base.h"

namespace nursery::MiniGame2 {

/// The display, with the place to which caught candies fly.
class UIControl : public UIControlBase {
public:
    Ref<Node> scorePos;
};

/// A cannon shoots candies, ever faster, and the basket follows the finger to catch them.
class MiniGameScene2 : public MiniGameBase {
public:
    static inline Ref<MiniGameScene2> Ins;

    /// The muzzle.
    Ref<Node> gunPos;
    /// Seconds from one shot to the next.
    float fireRate = 2;
    Prefab candyBullet;
    std::vector<Sprite> dataCandy;
    /// The ranges, from x to y, within which a shot is aimed; `offset` shifts the aim to the right.
    Vec2 posTargetShotX{0}, posTargetShotY{0};
    float offset = 0;
    Ref<SkeletonAnimation> animCannon;
    std::string idleAnim, gunAnim;
    Ref<ParticleSystem> effShot;
    Ref<Node> basket;
    float speedMoveBasKet = 5;

    void Init() override;
    void AddScore() override;
    void OnClickYesQuit() override;

    void onCreate() override { Ins = this; }
    void onStart() override;
    void onUpdate() override;

private:
    Routine Shots();
    void cannonSignalled(TrackEntry& entry, const std::string& event);
    void cannonCompleted(TrackEntry& entry);
    void fire();
    /// Where a shot is aimed: never where it would drop into the basket as it stands, so that a catch takes a move.
    Vec2 aim(const CandyBullet& candy) const;
    bool fallsInBasket(const CandyBullet& candy, Vec2 target) const;

    /// The basket's lowest height.
    float posBasketStart = 0;
    bool isFired = false;
};

} // namespace nursery::MiniGame2
