#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/atlas.h"

namespace nursery {

class Skeleton;
struct DataItemGroup;

namespace Wear {

/// Where one picture of a garment goes, and what it is called.
struct GarmentPiece {
    std::string slot, region, attachment, atlasPath;
    /// Null when the garment has no such picture.
    AtlasPtr atlas;

    /// Whether there is a picture, and the skeleton has a placeholder for it.
    bool fits(const Skeleton& baby) const;
    /// Shows a piece that fits.
    void putOn(Skeleton& baby) const;
};

/// One category of clothes: the slots that its garments cover, and how their pictures are named.
struct DataWear {
    std::string idUI;
    /// The folder of its pictures below "clothes/".
    std::string pathTexture;
    /// One entry for each main slot; the last two are prefixes.
    std::vector<std::string> slotName, regionName, attachmentName;
    /// Whether a main slot for which a garment has no picture falls back on the next unused extension slot.
    bool isExtend = false;
    std::vector<std::string> slotNameExtend1, regionNameExtend1;

    /// The garments to choose from.
    const DataItemGroup& group() const;
    /// Garment `id` on one main slot.
    GarmentPiece mainPiece(std::size_t index, const std::string& id) const;
    /// Garment `id` on each main slot or its fallback. Not every piece need fit.
    std::vector<GarmentPiece> pieces(const Skeleton& baby, const std::string& id) const;
};

/// The categories of one skin, in button order.
struct DataWears {
    std::string skin;
    std::vector<DataWear> wears;
};

} // namespace Wear

/// A set of clothing layouts, one for each skin.
///
/// Its record maps each skin to a list of categories, written out or named by the path of a record of their own. A
/// category's "attachmentName" defaults to its folder, and "isExtend" to whether it has extension slots.
struct DataWearConfig {
    static constexpr std::string_view dayClothes = "Data/Wear/DataWearConfig";
    static constexpr std::string_view pyjamas = "Data/WearSleep/DataWearSleepConfig";

    /// The set of a record, which lasts for the run.
    static const DataWearConfig& load(std::string_view path = dayClothes);

    std::vector<Wear::DataWears> dataWears;

    /// Null for a skin without a layout.
    const Wear::DataWears* find(std::string_view skin) const;
};

/// One fixed garment.
struct DataWearInfo {
    std::string idUI, idItem;
};

} // namespace nursery
