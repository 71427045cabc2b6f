#pragma once

#include "hub/baby/atlas_region_loader.h"

// Components for trying looks out in a scene.

namespace nursery {

class Button;

/// Steps through the dresses 3 to 8 at each click of a button.
class AnimationManager : public Component {
public:
    Ref<Skeleton> skeletonAnimation;
    Ref<Button> changeClothesButton;
    int currentClothesIndex = firstDress;

    void ChangeClothes();
    void SetCLothes(int index);

    void onStart() override;

private:
    static constexpr int firstDress = 3, lastDress = 8;
};

/// Shows the region "swings" of `atlasHolder` on the slot of that name, and logs the attachment before and after.
class TestAtlasRegionLoader : public RegionLoader {
public:
    void onCreate() override;
    void onStart() override;
};

} // namespace nursery
