#pragma once

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace nursery {

/// Puts one fixed picture on one slot, a second after its scene starts.
class BabyWearClothesDraw : public Component {
public:
    Ref<Skeleton> anim;
    std::string slotName, regionName, attachmentPath;
    AtlasPtr atlasRegion;

    void Wear();

    void onStart() override;
};

/// Shows paint on a slot through a mask, and leaves the slot's shared material as it found it when destroyed.
class BabyWearSleepDraw : public Component {
public:
    void WearDraw(Skeleton& baby, std::string_view slot, TexturePtr mask, TexturePtr painted);

    void onDestroy() override { restore(); }

private:
    void restore();

    MaterialPtr materialBackup;
    /// Its shader and textures before the paint.
    Material plain;
};

} // namespace nursery
