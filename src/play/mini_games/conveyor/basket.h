#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"

namespace nursery::MiniGame3 {

/// A basket that wants one kind of item, and shows its picture.
class Basket : public Component {
public:
    Ref<SpriteRenderer> render;
    /// What dropped items belong to, and from where they fall in.
    Ref<Node> parent, posThrow;
    Ref<ParticleSystem> effCorrect;
    int idQuest = 0;
    Sprite icon;

    void Init() { RefreshQuest(); }
    void RefreshQuest();
    /// Whether it wants this kind, which it celebrates.
    bool CheckQuest(int id);

    void onStart() override { RefreshQuest(); }
};

} // namespace nursery::MiniGame3
