/*
 * Dresses a skeleton according to the choices stored in Config. The skin is settled first, because
 * the layout, the mask and the stored choices are looked up by its name. After that the mask is
 * shown, and the garments follow one category at a time, a category's index linking its chosen id
 * to its slots. The pyjama function works on its own, from another layout and on main slots only.
 */
#include "care/wear/baby_wear.h"

#include "engine/base/log.h"
#include "foundations/config/config.h"
#include "foundations/data/data_item_group.h"
#include "hub/baby/skelo_utils.h"
#include "hub/picker/zl_lock_item_manager.h"

namespace nursery {
namespace {

using Config::ITEM_TYPE;
namespace SkeloUtils = MyUtils::SkeloUtils;

constexpr std::string_view maskSlot = "mask";
constexpr std::string_view dungarees = "mask_3boy_pant3", braces = "mask_3boy_pant15", pinafore = "mask_3girl_dress3";

// Trousers count only for the skin they belong to. Skin "boy_3y" with trousers "15" gives
// "mask_3boy_pant15"; the same skin with "4", or a skin of another age, gives "no".
std::string_view maskFor(const std::string& skin) {
    if (skin == "boy_3y") {
        const std::string trousers = Config::GetCurrItemType(ITEM_TYPE::Wear_Boy3y_Trouser, skin);
        if (trousers == "3") return dungarees;
        if (trousers == "15") return braces;
    }
    if (skin == "girl_3y" && Config::GetCurrItemType(ITEM_TYPE::Wear_Girl3y_Trouser, skin) == "3") return pinafore;
    return "no";
}

void showFeet(Skeleton& baby, bool show) {
    const auto change = show ? SkeloUtils::OnSlot : SkeloUtils::OffSlot;
    for (const std::string_view slot : BabyWearUtils::footSlots) change(baby, slot);
    for (const std::string_view slot : BabyWearUtils::shoeSlots) change(baby, slot);
}

} // namespace

void BabyWear::onStart() {
    if (isAutoSetSkin) SkeloUtils::SetSkin(currBaby(), nameOf(Config::currBabyType));
    // Read back from the skeleton, so when the skin is not set automatically, the one already on
    // it decides which choices are used.
    initialSkinName = currBaby().skinName();
    const std::string& animStart = initialSkinName.ends_with("1y") ? animStart1Y : animStart3Y;
    if (!animStart.empty()) currBaby().play(animStart, true);
    dress();
}

void BabyWear::changeBaby(const std::string& skin) {
    SkeloUtils::SetSkin(currBaby(), skin);
    initialSkinName = skin;
    // InitData looks a layout up only while this is null; without the reset the new baby would be
    // dressed by the old one's layout.
    currentWear = nullptr;
    dress();
}

void BabyWear::dress() {
    // Has to run before the mask and the clothes, since both read those stored choices.
    ZLLockItemManager::instance(); // On a very first run, this stores the first outfits.
    BabyWearUtils::ShowMask(currBaby(), initialSkinName);
    if (isAutoWear) AutoWear();
}

void BabyWear::InitData() {
    if (!currentWear) currentWear = dataWearConfig->find(currBaby().skinName());
}

void BabyWear::AutoWear() {
    InitData();
    if (!currentWear) return;
    if (isCustomWear) {
        for (int index = 0; const DataWearInfo& garment : wearCustom) {
            if (DataItemGroup::load("Data/Wear/" + garment.idUI).find(garment.idItem)) Wear(index, garment.idItem);
            // Advances past unknown garments too, so entry 2 still goes with category 2 when entry
            // 1 is skipped.
            ++index;
        }
        return;
    }
    for (int index = 0; const auto& category : currentWear->wears) {
        const DataItemGroup& group = category.group();
        const std::string id = Config::GetCurrItemType(group.type, initialSkinName);
        if (group.find(id)) Wear(index, id);
        ++index;
    }
}

void BabyWear::Wear(int indexUI, const std::string& id) {
    if (!currentWear) return;
    // The index must be within the layout, or `at` throws; wearCustom may therefore hold no more
    // entries than there are categories.
    for (const auto& piece : currentWear->wears.at(indexUI).pieces(currBaby(), id))
        if (piece.fits(currBaby())) piece.putOn(currBaby());
    if (initialSkinName != "girl_3y") return;
    const std::string dress =
        isCustomWear ? id : Config::GetCurrItemType(ITEM_TYPE::Wear_Girl3y_Clother, initialSkinName);
    // Comes after the pieces, because putting shoes on shows their slots again, which a stored
    // dress "13" must keep hidden.
    showFeet(currBaby(), dress != BabyWearUtils::floorLengthDress);
}

void BabyWear::SetMask(int i) {
    currBaby().setAttachment(maskSlot, i != 0 ? braces : dungarees);
}

void BabyWearUtils::ShowMask(Skeleton& baby, const std::string& skin) {
    baby.setAttachment(maskSlot, maskFor(skin));
}

void BabyWearUtils::Wear(Skeleton& baby, int indexUI, const std::string& id) {
    // Chosen by the current baby type, not by the skeleton's skin, so the two should agree.
    const auto* layout = DataWearConfig::load(DataWearConfig::pyjamas).find(nameOf(Config::currBabyType));
    if (!layout) return;
    const auto& category = layout->wears.at(indexUI);
    for (std::size_t index = 0; index < category.slotName.size(); ++index) {
        const auto piece = category.mainPiece(index, id);
        // A piece with an atlas but no placeholder on the skeleton takes neither branch, and its
        // slot stays as it was.
        if (piece.fits(baby)) {
            piece.putOn(baby);
        } else if (!piece.atlas) {
            logger::error("atlas null={}", piece.atlasPath);
            SkeloUtils::OffSlot(baby, piece.slot);
        }
    }
}

} // namespace nursery
