/*
 * Reads clothing records into layouts, and turns a category and a garment id into pieces that name
 * a slot, region, attachment and atlas. The names are made by joining prefixes and the id, so
 * records and picture files must follow one scheme. Callers find a skin's layout, ask a category
 * for its pieces, and test each with fits() before putOn().
 */
#include "care/wear/data_wear.h"

#include "foundations/data/data_item_group.h"
#include "foundations/data/record_cache.h"
#include "hub/baby/skelo_utils.h"

namespace nursery {
namespace {

using Names = std::vector<std::string>;

std::string folderOf(const Wear::DataWear& category) {
    return "clothes/" + category.pathTexture + "/";
}

// With pathTexture "top", region "a_3" and the default attachment prefix, the atlas is
// "clothes/top/a_3_Atlas" and the attachment "clothes/top/a_3". An extension piece borrows the
// attachment prefix of the main slot it stands in for, hence mainIndex.
Wear::GarmentPiece pieceOf(const Wear::DataWear& category, std::size_t mainIndex, const std::string& slot,
                           const std::string& region) {
    const std::string atlasPath = folderOf(category) + region + "_Atlas";
    return {slot, region, category.attachmentName.at(mainIndex) + region, atlasPath, Atlas::find(atlasPath)};
}

Wear::DataWear readCategory(const Json& record) {
    Wear::DataWear category;
    record.at("idUI").get_to(category.idUI);
    record.at("pathTexture").get_to(category.pathTexture);
    record.at("slotName").get_to(category.slotName);
    record.at("regionName").get_to(category.regionName);
    // Needs pathTexture and slotName to be read already: the default repeats the folder once for
    // each slot.
    category.attachmentName = record.value("attachmentName", Names(category.slotName.size(), folderOf(category)));
    category.slotNameExtend1 = record.value("slotNameExtend1", Names());
    category.regionNameExtend1 = record.value("regionNameExtend1", Names());
    category.isExtend = record.value("isExtend", !category.slotNameExtend1.empty());
    return category;
}

void readConfig(const Json& record, DataWearConfig& config) {
    for (const auto& [skin, categories] : record.items()) {
        Wear::DataWears& layout = config.dataWears.emplace_back();
        layout.skin = skin;
        for (const Json& entry : categories)
            layout.wears.push_back(readCategory(entry.is_string() ? content::record(entry.get<std::string>()) : entry));
    }
}

} // namespace

namespace Wear {

bool GarmentPiece::fits(const Skeleton& baby) const {
    return atlas && baby.hasAttachment(slot, attachment);
}

void GarmentPiece::putOn(Skeleton& baby) const {
    // An outfit rule may have switched the slot off, so it is turned on again, but only after a
    // successful remap.
    if (MyUtils::SkeloUtils::Remap(baby, slot, attachment, region, atlas)) MyUtils::SkeloUtils::OnSlot(baby, slot);
}

const DataItemGroup& DataWear::group() const {
    return DataItemGroup::load("Data/Wear/" + idUI);
}

GarmentPiece DataWear::mainPiece(std::size_t index, const std::string& id) const {
    return pieceOf(*this, index, slotName.at(index), regionName.at(index) + id);
}

std::vector<GarmentPiece> DataWear::pieces(const Skeleton& baby, const std::string& id) const {
    std::vector<GarmentPiece> all;
    std::size_t extension = 0;
    for (std::size_t index = 0; index < slotName.size(); ++index) {
        GarmentPiece& piece = all.emplace_back(mainPiece(index, id));
        // With three main slots, one extension, and no fit for the last two, the second slot takes
        // the extension and the third keeps its unfitting piece, because none is left. An
        // extension is used up even if its own picture does not fit.
        if (piece.fits(baby) || !isExtend || extension == slotNameExtend1.size()) continue;
        piece = pieceOf(*this, index, slotNameExtend1[extension], regionNameExtend1.at(extension) + id);
        ++extension;
    }
    return all;
}

} // namespace Wear

const DataWearConfig& DataWearConfig::load(std::string_view path) {
    return cachedRecord(path, readConfig);
}

const Wear::DataWears* DataWearConfig::find(std::string_view skin) const {
    for (const Wear::DataWears& layout : dataWears)
        if (layout.skin == skin) return &layout;
    return nullptr;
}

} // namespace nursery
