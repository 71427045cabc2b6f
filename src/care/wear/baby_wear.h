#pragma once

#include <array>

#include "care/wear/data_wear.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace nursery {

/// Dresses a baby in the clothes that were last chosen for it, when its scene starts.
class BabyWear : public Component {
public:
    /// The baby is `babyUI` rather than `baby`.
    bool isUI = false;
    Ref<Skeleton> baby, babyUI;
    const DataWearConfig* dataWearConfig = &DataWearConfig::load();
    bool isAutoWear = true;
    /// Takes the skin of the current baby.
    bool isAutoSetSkin = false;
    /// Looped from the start, by age; empty for none.
    std::string animStart1Y, animStart3Y;
    /// Wears `wearCustom` instead of the chosen clothes: entry k as category k.
    bool isCustomWear = false;
    std::vector<DataWearInfo> wearCustom;

    /// The layout of the baby's skin, once `InitData` has found it.
    const nursery::Wear::DataWears* currentWear = nullptr;

    void InitData();
    void AutoWear();
    /// Puts on what pictures a garment has. It hides nothing that was worn before.
    void Wear(int indexUI, const std::string& id);
    void SetMask(int i);
    /// Turns the skeleton into another baby, in that baby's clothes.
    void changeBaby(const std::string& skin);

    void onStart() override;

private:
    Skeleton& currBaby() const { return isUI ? *babyUI : *baby; }
    void dress();

    std::string initialSkinName;
};

/// The rules that all who dress a baby share.
namespace BabyWearUtils {

/// The diaper that has a second picture, on the slot "clothes/overalls".
inline constexpr std::string_view diaperWithOveralls = "5";

/// The big girl's dress that reaches the floor, and the slots that it hides.
inline constexpr std::string_view floorLengthDress = "13";
inline constexpr std::array<std::string_view, 2> footSlots{"R_foot", "L_foot"};
inline constexpr std::array<std::string_view, 4> shoeSlots{"R_sock/shoe", "L_sock/shoe", "R_sockup/shoeup",
                                                           "L_sockup/shoeup"};

/// Shows on the slot "mask" the straps that belong to the trousers chosen for that skin.
void ShowMask(Skeleton& baby, const std::string& skin);

/// Puts a pyjama of the current baby on, and hides the slots for which it has no picture.
void Wear(Skeleton& baby, int indexUI, const std::string& id);

} // namespace BabyWearUtils
} // namespace nursery
