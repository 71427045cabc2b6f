#pragma once

#include <array>

#include "engine/graphics/sprite_renderer.h"
#include "foundations/sound/audio_type.h"

namespace nursery::Nuvo {

/// A key of the piano.
class PianoItem : public Component {
public:
    static constexpr int songId = 10;

    /// From 0 to 9 for the notes, or `songId`.
    int id = 0;
    Ref<SpriteRenderer> render;
    /// Pressed, then released.
    std::array<Sprite, 2> icon;
    bool isPressing = false;
    /// For what moves with the key: true as it goes down.
    Event<bool> onMoved;

    static AudioType noteOf(int id);

    void PressDown();
    void PressUp();

    void onEnable() override { PressUp(); }
    void onDisable() override { cancelInvoke(); }
};

} // namespace nursery::Nuvo
