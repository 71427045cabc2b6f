#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace nursery {

/// Shows regions of separate atlases on a skeleton's slots.
class RegionLoader : public Component {
public:
    struct SlotRegionPair {
        std::string slotName, regionName, attachmentName;
        AtlasPtr atlas;
    };

    Ref<Skeleton> skeletonAnimation;
    AtlasPtr atlasHolder;
    std::vector<SlotRegionPair> slotList;

    void SetSkeletonAnim(Ref<Skeleton> skeAnimation) { skeletonAnimation = std::move(skeAnimation); }

protected:
    /// Makes the picture `folder` + `region` the only pair.
    void setSlotList(const std::string& slot, const std::string& folder, const std::string& region);
    void applySlotList();
};

/// Puts a bib on the baby.
class BabyAtlasRegionLoader : public RegionLoader {
public:
    void ChangeClothes_Yowl(const std::string& jowlName);
    void SetSlotList_ClothesYowl(const std::string& jowlName);
};

/// Puts a bib or one of the big girl's dresses on whichever skeleton it is handed.
class AtlasRegionLoader : public BabyAtlasRegionLoader {
public:
    /// The loader created last; once that is destroyed, one that belongs to no node.
    static inline Ref<AtlasRegionLoader> instance;

    void ChangeClothes(int clothesIndex, bool hasTopHand = false, bool hasBotHand = false);
    void SetSlotList(int clothesIndex, bool hasTopHand = false, bool hasBotHand = false);

    void onCreate() override { instance = this; }
    void onDestroy() override;
};

} // namespace nursery
