#pragma once

#include <set>

#include "care/wear/data_wear.h"
#include "care/wear/wear_button.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery::Wear {

/// The wardrobe: each garment that is picked goes on at once, and the outfit rules keep the whole consistent.
class WearScene : public HomeSceneBase {
public:
    /// The diaper that the current one-year-old gets back when its suit comes off; "-1" for none.
    static std::string idItemDiaperWearing();
    static void SetIdItemDiaperWearing(const std::string& id);

    /// In the order of the categories.
    std::vector<Ref<WearButton>> btnWears;
    Ref<SkeletonAnimation> baby;
    std::string animWearHello, animWearIdle, animWearShirt, animWearHairPin, animWearPant, animWearShoe;
    const nursery::DataWearConfig* DataWearConfig = &nursery::DataWearConfig::load();
    Ref<ParticleSystem> effChoose, effChooseHair;
    /// The wardrobe, with the buttons and the picker.
    Ref<ZLUIView> viewPopup;
    Ref<Image> wardrobe_bg;
    /// The rug.
    Ref<SpriteRenderer> tham;
    Sprite wardrobe_bg_girl, tham_girl, wardrobe_bg_boy, tham_boy;

    void InitUIBoyGirl();
    /// Opens the picker on a category.
    void OnClickWear(int i, const DataItemGroup& data);
    /// Puts a garment of a category on. `nameUI` names its cell's icon, and is empty when a rule makes the change.
    void Wear(int indexUI, const std::string& id, const std::string& nameUI);
    /// Shows the straps that belong to the chosen trousers.
    void CheckSpecial();
    /// 0 for a category that the baby does not have.
    int GetIndexUI(const std::string& idUI) const;
    void ReloadLastUse();

    void onStart() override;

private:
    void InitButtons();
    void WearRemembered();
    void Picked(UIItemBase* cell, Config::Item_State state);
    void Celebrate(const std::string& idUI, const std::string& nameUI);

    // The outfit rules, in outfit_rules.cpp.

    void TakeOffSeparates();
    void TakeOffOnePiece(const std::string& idUI, const std::string& id);
    /// Puts the other half on, if none of its category is chosen: the one worn last, or else the first.
    void WearPartner(Config::ITEM_TYPE type, const std::string& idUI, std::string& lastUse);
    /// The rules that come before one picture goes on its slot.
    void MakeRoomFor(const std::string& idUI, const std::string& slot);
    void TakeOffDiaper();
    void RestoreDiaper();
    void ReplaceSuit();
    void ShowDiaper();
    void CheckFeet();
    void HideCategory(const DataWear& category, bool withExtensions);

    const std::vector<DataWear>& categories() const;

    const DataWears* currentWear = nullptr;
    int indexUI = 0;
    /// The slots that the shirt and the trousers have pictures on; a one-piece outfit shares some of them.
    std::set<std::string> lastSlotShirtUse, lastSlotTrouserUse;
    std::string lastShirtUse, lastTrouserUse;
    bool is1yWearSuit = false;
    /// The floor-length dress has hidden the feet.
    bool isUseSpecialGirl3yClothes = false;
};

} // namespace nursery::Wear
