/*
 * Puts garments on and keeps stored choices and visible slots in step. Wear first clears what
 * clashes with the category, then hides the category's own slots, and for each fitting piece
 * applies the slot rules before showing it and the feet rule after. Some rules dress the baby
 * further by calling Wear again; they store the new choice and update their flags before that
 * call, which is what ends the recursion. One-piece outfits exclude separates, and a
 * one-year-old's suit excludes the diaper.
 */
#include <algorithm>

#include "care/wear/baby_wear.h"
#include "care/wear/wear_scene.h"
#include "engine/base/log.h"
#include "engine/base/ranges.h"
#include "foundations/config/config.h"
#include "hub/baby/skelo_utils.h"
#include "hub/picker/zl_lock_item_manager.h"

namespace nursery::Wear {
namespace {

using enum Config::ITEM_TYPE;
using MyUtils::SkeloUtils::OffSlot;
using MyUtils::SkeloUtils::OnSlot;

constexpr const char* none = DataItemGroup::noneId;
constexpr const char* diapers = "1y_diaper";
constexpr const char* diaperSlot = "clothes/silent";
constexpr const char* overallsSlot = "clothes/overalls";

/// A three-year-old wears either a one-piece outfit or separates: a shirt and trousers.
struct BigClothes {
    Config::ITEM_TYPE onePiece, shirt, trouser;
    const char *shirtId, *trouserId;
};

constexpr BigClothes boys{Wear_Boy3y_Clother, Wear_Boy3y_Shirt, Wear_Boy3y_Trouser, "boy_3y_shirt", "boy_3y_trouser"};
constexpr BigClothes girls{Wear_Girl3y_Clother, Wear_Girl3y_Shirt, Wear_Girl3y_Trouser, "girl_3y_shirt",
                           "girl_3y_trouser"};

const BigClothes& bigClothes() {
    return Config::isBoy() ? boys : girls;
}

bool isOnePiece(const std::string& idUI) {
    return idUI == "boy_3y_clother" || idUI == "girl_3y_clother";
}

// Matches three-year-olds' ids only; a one-year-old's "boy_1y_shirt" is handled by slot in
// MakeRoomFor.
bool isShirt(const std::string& idUI) {
    return idUI == boys.shirtId || idUI == girls.shirtId;
}

bool isTrouser(const std::string& idUI) {
    return idUI == boys.trouserId || idUI == girls.trouserId;
}

std::string chosen(Config::ITEM_TYPE type) {
    return Config::GetCurrItemType(type, nameOf(Config::currBabyType));
}

void choose(Config::ITEM_TYPE type, const std::string& id) {
    Config::SetCurrItemType(type, id, nameOf(Config::currBabyType));
}

std::string firstOf(Config::ITEM_TYPE type) {
    // Expects at least one unlocked item of the type, as `at` throws on an empty list.
    return ZLLockItemManager::instance().GetUnLockedItems(type).at(0);
}

} // namespace

void WearScene::Wear(int indexUI, const std::string& id, const std::string& nameUI) {
    const DataWear& category = categories().at(indexUI);
    if (isOnePiece(category.idUI)) TakeOffSeparates();
    if (isShirt(category.idUI) || isTrouser(category.idUI)) TakeOffOnePiece(category.idUI, id);
    // The new garment may cover fewer slots than the last one of its category, whose other
    // pictures would otherwise stay visible.
    HideCategory(category, true);

    for (const GarmentPiece& piece : category.pieces(*baby, id)) {
        if (!piece.atlas) {
            logger::error("atlas null={}", piece.atlasPath);
        } else if (!piece.fits(*baby)) {
            logger::error("attachment null={}------{}", piece.slot, piece.attachment);
        } else {
            MakeRoomFor(category.idUI, piece.slot);
            // The mask follows from the stored trousers, which the rules above may just have
            // changed.
            CheckSpecial();
            piece.putOn(*baby);
            CheckFeet();
            // Garments added by a rule have celebrated by now, so the picked garment's animation
            // is started last.
            Celebrate(category.idUI, nameUI);
        }
    }
}

void WearScene::ReloadLastUse() {
    if (Config::isOneYearOld()) return;
    lastShirtUse = chosen(bigClothes().shirt);
    lastTrouserUse = chosen(bigClothes().trouser);
}

// Leaves lastShirtUse and lastTrouserUse alone, so that WearPartner can bring the same separates
// back after the one-piece outfit.
void WearScene::TakeOffSeparates() {
    choose(bigClothes().shirt, none);
    choose(bigClothes().trouser, none);
    lastSlotShirtUse.clear();
    lastSlotTrouserUse.clear();
    for (const DataWear& category : categories())
        if (isShirt(category.idUI) || isTrouser(category.idUI)) HideCategory(category, category.isExtend);
}

// The order matters. The partner goes on first and records its slots, then the one-piece outfit is
// hidden, which also darkens slots the two share, and the recorded slots are shown again. Last,
// the record for the incoming half is emptied, ready for Wear to fill it with the new garment's
// slots.
void WearScene::TakeOffOnePiece(const std::string& idUI, const std::string& id) {
    const bool shirt = isShirt(idUI);
    if (!Config::isOneYearOld()) {
        const BigClothes& clothes = bigClothes();
        choose(clothes.onePiece, none);
        if (shirt)
            WearPartner(clothes.trouser, clothes.trouserId, lastTrouserUse);
        else
            WearPartner(clothes.shirt, clothes.shirtId, lastShirtUse);
    }
    const auto onePiece = ranges::find_if(categories(), isOnePiece, &DataWear::idUI);
    if (onePiece != categories().end()) HideCategory(*onePiece, onePiece->isExtend);
    for (const std::string& slot : lastSlotShirtUse) OnSlot(*baby, slot);
    for (const std::string& slot : lastSlotTrouserUse) OnSlot(*baby, slot);
    (shirt ? lastShirtUse : lastTrouserUse) = id;
    (shirt ? lastSlotShirtUse : lastSlotTrouserUse).clear();
}

void WearScene::WearPartner(Config::ITEM_TYPE type, const std::string& idUI, std::string& lastUse) {
    if (chosen(type) != none) return;
    // A last use of "7" gives "7"; an empty one or the none id gives the first unlocked item.
    const std::string partner = lastUse.empty() || lastUse == none ? firstOf(type) : lastUse;
    lastUse = partner;
    // Must precede Wear, which comes back here for the other half: a half that is already chosen
    // returns at once.
    choose(type, partner);
    Wear(GetIndexUI(idUI), partner, "");
}

void WearScene::MakeRoomFor(const std::string& idUI, const std::string& slot) {
    if (isShirt(idUI)) lastSlotShirtUse.insert(slot);
    if (isTrouser(idUI)) lastSlotTrouserUse.insert(slot);
    // Suits and shirts share one category at this age, so the slot tells them apart: a suit
    // removes the diaper, a shirt returns it.
    if (idUI == "boy_1y_shirt" || idUI == "girl_1y_shirt") {
        if (slot == "clothes/suit") TakeOffDiaper();
        if (slot == "clothes/shirt") RestoreDiaper();
    }
    if (idUI == diapers) {
        ShowDiaper();
        if (is1yWearSuit) ReplaceSuit();
    }
}

void WearScene::TakeOffDiaper() {
    is1yWearSuit = true;
    // Changing from one suit to another finds no diaper chosen, and this check keeps the
    // remembered one from being overwritten with none.
    if (chosen(Wear_1y_Diaper) != none) {
        SetIdItemDiaperWearing(chosen(Wear_1y_Diaper));
        choose(Wear_1y_Diaper, none);
    }
    OffSlot(*baby, diaperSlot);
    OffSlot(*baby, overallsSlot);
}

void WearScene::RestoreDiaper() {
    // Cleared before the diaper goes on, or the diaper rule would take the suit as still worn and
    // replace it.
    is1yWearSuit = false;
    if (idItemDiaperWearing() == none) return;
    // A diaper chosen in the meantime wins over the remembered one.
    if (chosen(Wear_1y_Diaper) != none) SetIdItemDiaperWearing(chosen(Wear_1y_Diaper));
    choose(Wear_1y_Diaper, idItemDiaperWearing());
    Wear(GetIndexUI(diapers), idItemDiaperWearing(), "");
    ShowDiaper();
}

void WearScene::ReplaceSuit() {
    const bool isBoy = Config::currBabyType == Config::BABY_TYPE::boy_1y;
    const Config::ITEM_TYPE shirts = isBoy ? Wear_Boy1y_Shirt : Wear_Girl1y_Shirt;
    choose(shirts, firstOf(shirts));
    is1yWearSuit = false;
    // Wear hides the whole shirt category first, and the suit goes with it.
    Wear(GetIndexUI(isBoy ? "boy_1y_shirt" : "girl_1y_shirt"), chosen(shirts), "");
}

// Goes by the stored choice, so that must be set first: "5" shows the overalls slot, any other id
// hides it.
void WearScene::ShowDiaper() {
    OnSlot(*baby, diaperSlot);
    (chosen(Wear_1y_Diaper) == BabyWearUtils::diaperWithOveralls ? OnSlot : OffSlot)(*baby, overallsSlot);
}

void WearScene::CheckFeet() {
    if (Config::currBabyType != Config::BABY_TYPE::girl_3y) return;
    const bool areHidden = chosen(Wear_Girl3y_Clother) == BabyWearUtils::floorLengthDress;
    const auto change = areHidden ? OffSlot : OnSlot;
    for (const std::string_view slot : BabyWearUtils::footSlots) change(*baby, slot);
    // Shoe slots are touched only while the long dress hides them, and once when it goes. Changing
    // from dress "13" to "2" shows them again; from "2" to "3" leaves them as they are.
    if (areHidden || isUseSpecialGirl3yClothes)
        for (const std::string_view slot : BabyWearUtils::shoeSlots) change(*baby, slot);
    isUseSpecialGirl3yClothes = areHidden;
}

// Works on slots, not pictures, so whatever another category shows on a shared slot disappears
// too.
void WearScene::HideCategory(const DataWear& category, bool withExtensions) {
    for (const std::string& slot : category.slotName) OffSlot(*baby, slot);
    if (withExtensions)
        for (const std::string& slot : category.slotNameExtend1) OffSlot(*baby, slot);
}

} // namespace nursery::Wear
