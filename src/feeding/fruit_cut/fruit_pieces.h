#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "foundations/props/zl_item_drag.h"

namespace nursery {

/// The outline on the plate that one piece fits. Its node is tagged "FruitShadow".
class EatFruitCut_ItemFruitCut_Shadow : public Component {
public:
    Ref<SpriteRenderer> spriteFruitShadow;
    Ref<ParticleSystem> efxFinished;
    /// The number of the piece that fits.
    int indexFruitCut = 0;
    /// Its piece is drawn on the sorting layer "Fruit" and this number.
    int foodOrderLayer = 1;

    void SetFruitCutShadow(const std::string& fruit, int number);
    void SetCorrectFruitCut();
    int GetIndexFruitShadow() const { return indexFruitCut; }

    void onCreate() override;
};

/// A piece of cut fruit, which snaps onto its outline as soon as it touches it.
class EatFruitCut_ItemFruitCut : public ZLItemDrag {
public:
    Ref<SpriteRenderer> spriteFruit;
    /// From 1 to 3.
    int indexFruitCut = 0;
    /// It lies on its outline.
    bool isFinshed = false;

    void SetFruitCut(const std::string& fruit, int number);

    void onCreate() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;

private:
    void placeOn(EatFruitCut_ItemFruitCut_Shadow& outline);
};

} // namespace nursery
