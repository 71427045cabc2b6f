#pragma once

#include "care/teeth/item_dirty.h"
#include "foundations/sound/audio_type.h"

namespace nursery::Teeth {

class BrushTeethScene;

namespace ToolId {
inline constexpr int brush = 1, cup = 2, towel = 3, tube = 4;
}

/// A tool at the sink. The scene tells it when it is picked up and put back.
class ItemBrushBase : public Component {
public:
    int id = 0;
    /// The dirt spot that it acts on.
    int idCollision = 0;

    virtual void Select() {}
    virtual void Select2() {}
    virtual void UnSelect() {}
    /// Whether it is this tool's turn.
    bool IsReady() const;

protected:
    static BrushTeethScene& scene();
    /// The tool's own dirt spot if the collider is that, or null.
    ItemDirty* ownSpot(const Collider& other) const;
    /// Counts a stroke once the tool has moved far enough since the last.
    void rub(ItemDirty& spot, AudioType sound);

private:
    Vec2 lastPosCheckChange{0};
};

} // namespace nursery::Teeth
