#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace nursery {

/// A piece on the train board's tray, or its silhouette on a wagon.
class TrainItemPeace : public Component {
public:
    int id = 0;
    /// On the tray; otherwise a silhouette.
    bool isDrag = false;
    Ref<SpriteRenderer> render;
    /// Lies over a silhouette while it is black, to soften it.
    Ref<SpriteRenderer> veil;
    Ref<Collider> box;
    bool isComplete = false;

    void Init(int id, Sprite icon);
    void Complete();
    void NotComplete();
    void StartDrag() { box->setEnabled(false); }
    void EndDrag() { box->setEnabled(true); }
};

/// A train, which leaves once every wagon has its load.
class TrainItem : public Component {
public:
    /// Its children are the turning wheels, shown while the train runs.
    Ref<Node> wheel;
    std::vector<Ref<TrainItemPeace>> peaces;
    /// How far it runs on to the left, so as to be out of sight.
    float offsetX = 8;
    Ref<Node> effSmoke;

    /// Back at the platform, and empty.
    void Init();
    void Stop() { tween::kill(node()); }
    void CheckWin(const Action<>& onStart, Action<> complete);
    /// Runs off, passes once more, and comes back to a stop.
    void Move(Action<> complete);

    void onCreate() override { platform_ = node().position; }
    void onDisable() override;

private:
    Tween runOff();
    void comeRound();
    void stopWheels();

    Vec2 platform_{0};
};

} // namespace nursery
