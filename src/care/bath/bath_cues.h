#pragma once

#include "care/bath/item_bottles.h"
#include "care/bath/item_valve.h"

namespace nursery::Shower {

/// What the bath shows without changing its course: a glow on what it waits for while no hand points, a giggle under
/// the rubbing finger, foam on the water once the bubble bath is in, and a face that the shower washes clean.
class BathCues : public Component {
public:
    Ref<Node> glow;
    Ref<ItemValve> valve;
    Ref<ItemSampo> shampoo;
    Ref<ItemGel> gel;
    Ref<ItemTowel> towel;
    /// The middle of the hair.
    Ref<Node> hair;
    /// The baby's clip for the track above its main one.
    std::string animTickled;
    /// Has the clips "rise" and "float".
    Ref<SkeletonAnimation> suds;

    void onUpdate() override;

private:
    /// Null when there is nothing to ask for.
    const Node* awaited() const;
    void updateGlow();
    void updateTickle();
    void updateSuds();

    float quietSeconds_ = 0;
};

/// Makes a prop's picture wobble when it is pressed, so that it answers even when its turn has not come.
class PressWobble : public Component {
public:
    explicit PressWobble(Node& picture) : picture_(picture) {}

    void onPointerDown() override;

private:
    Ref<Node> picture_;
};

} // namespace nursery::Shower
