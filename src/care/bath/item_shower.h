#pragma once

#include "engine/scene/node.h"

namespace nursery::Shower {

class ShowerScene;

/// A prop of the bath, which the scene selects when it is pressed.
class ItemShower : public Component {
public:
    /// The scene's step at which the prop does its own thing.
    int step = 0;

    virtual void Select() {}
    /// Another prop has been pressed.
    virtual void UnSelect() {}

protected:
    static constexpr float moveSeconds = 1;

    static ShowerScene& scene();
    /// Whether the shower is off and no prop is acting.
    static bool isBathFree();
    /// Logs and counts a use, and locks the scene for it.
    static void beginUse(const std::string& name);
};

/// The sponge. The scene carries it while the body is rubbed.
class ItemCotton : public ItemShower {
public:
    bool isSelect = false;
    Vec2 posStart{0};

    void Select() override;
    void onStart() override { posStart = node().worldPosition(); }
};

/// The towel, which ends the bath.
class ItemTowel : public ItemShower {
public:
    bool isSelect = false;

    void Select() override;
};

} // namespace nursery::Shower
