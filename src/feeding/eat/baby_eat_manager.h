/*
 * Declares the baby's part in a meal. While it eats, a dish's dirt setter is called with the bites
 * left and stores how dirty the mouth has become; when washing starts, the matching init method
 * shows that stored amount again. The clip methods return at once, and the end of a clip is
 * reported later through the callback given to InitBaby.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "feeding/eat/head_turn.h"
#include "foundations/config/enums.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "hub/baby/atlas_region_loader.h"

namespace nursery {

/// The baby at the table: its eating animations, the food around its mouth and its thought bubble.
class BabyEatManager : public BabyHeadTurn {
public:
    BabyEatManager();

    // Set by InitBaby.
    Config::BABY_TYPE babyType{};
    Ref<BabyAtlasRegionLoader> atlasLoader;
    // Told which action has ended, after the baby has gone back to idling.
    Action<Config::BABY_ACTION_TYPE> BabyManager_CallBack;
    // Played along with the chewing clip.
    Ref<ParticleSystem> efxChew;
    /// The eating animation that was started last.
    std::string stateAnim;
    /// The head follows `posTarget`.
    bool isMixBlend = false;
    // A completed click on it calls TouchQuest.
    Ref<ZLUIButton> btnQuest;
    Ref<Image> iconQuest;
    Ref<ZLUIView> think;

    void InitBaby(Config::GAME_SCENE scene, Action<Config::BABY_ACTION_TYPE> callback);

    // Also ends the running sound loop, and picks one of two sitting clips.
    void SetIdle();
    /// Points at its mouth.
    void SetAnimation_PutIn();
    // Opens the mouth with a looping sound; when the clip ends, Set_MouthOpen_Idle holds it open.
    void Set_MouthOpen();
    void Set_MouthOpen_Idle();
    /// Admires its bib.
    void SetAnimation_Eating_ChangeJowl();
    // Reports EAT_MILK_FINISHED at its end, with the milk's dirt already around the mouth.
    void SetAnimation_Eating_Milk();
    void SetAnimation_Eating_FruitJuice();
    // Drinks from the glass as with juice, but in white, and reports EAT_FRUITJUICE_FINISHED too.
    void SetAnimation_Eating_Milk3Y();
    // Reports EAT_CHEW_FINISHED at its end.
    void SetAnimation_Eating_Chew1();
    void SetAnimation_Eating_Full();
    // One of three cheers at random; its end is reported as EAT_MILK_FINISHED2, whatever was
    // eaten.
    void SetAnimation_Happy();
    /// Refuses to eat (khong an).
    void Set_KoAn();
    void SetAnimation_WashMouth_Start222();
    // Follows by itself when the start clip ends, provided that there is dirt left.
    void SetAnimation_WashMouth_Loop();
    /// The same start, with a food's dirt put back first.
    void SetAnimation_WashMouth_Start(Config::EAT_GAMETYPE kind);
    // Covers spaghetti, chicken, sausage and hamburger; another dish begins with the dirt now
    // showing.
    void SetAnimation_WashMouth_Start(Config::PIZZA3Y_TYPE dish);

    /// The mouth gets dirtier as fewer bites are left.
    void SetEat_Chao_Dirty(int left) { Soil("porridge", chaoAlpha_Value, left, 3); }
    void SetEat_Cake_Dirty(int left) { Soil("cake", cakeAlpha_Value, left, 3); }
    void SetEat_Spaghetti_Dirty(int left) { Soil("spaghetti", spaghettiAlpha_Value, left, 3); }
    // Chicken shares the sausage's picture but keeps its own amount.
    void SetEat_Chicken_Dirty(int left) { Soil("sausage", chickenAlpha_Value, left, 3); }
    // Four bites: with 3 left the alpha is 0.25.
    void SetEat_Sausage_Dirty(int left) { Soil("sausage", sausageAlpha_Value, left, 4); }
    // The caller gives the number of bites, which must not be 0 because it is divided by.
    void SetEat_Pizza_Dirty(int left, int max) { Soil("cake", pizzaAlpha_Value, left, max); }
    void SetEat_Hamberger_Dirty(int left) { Soil("cake", hambergerAlpha_Value, left, 5); }
    void SetEat_Bread_Dirty(int left) { Soil("cake", breadAlpha_Value, left, 5); }
    void SetEat_Yogurt_Dirty(int left) { Soil("milk", yogurtAlpha_Value, left, 3); }

    /// Show the dirt that a food has left.
    void SetChao_WashMouth_Init() { ShowDirt("porridge", chaoAlpha_Value); }
    void SetCake_WashMouth_Init() { ShowDirt("cake", cakeAlpha_Value); }
    void SetSpaghetti_WashMouth_Init() { ShowDirt("spaghetti", spaghettiAlpha_Value); }
    void SetChicken_WashMouth_Init() { ShowDirt("sausage", chickenAlpha_Value); }
    void SetSausage_WashMouth_Init() { ShowDirt("sausage", sausageAlpha_Value); }
    void SetHamberger_WashMouth_Init() { ShowDirt("cake", hambergerAlpha_Value); }
    void SetBread_WashMouth_Init() { ShowDirt("cake", breadAlpha_Value); }
    void SetYogurt_WashMouth_Init() { ShowDirt("milk", yogurtAlpha_Value); }
    // Milk stores no amount and shows at full strength.
    void SetMilk_WashMouth_Init() { ShowDirt("milk", 1); }
    void SetMILK_WashMouth_Init() { SetMilk_WashMouth_Init(); }
    void SetFruitJuice_WashMouth_Init();

    /// From 0, clean, to 1.
    void Set_WashMouth_Value(float dirt);
    // Hides the dirt and cheers.
    void SetWashMouth_Finised();

    void SetStart_MixBlend(Node& target);
    // Leaves the target as it is, so following can be resumed without naming it again.
    void SetMixBlend_Enable(bool isOn) { isMixBlend = isOn; }

    void ShowEatQuest(const Sprite& food);
    void ShowEatNextQuest(const Sprite& activity);
    void HideEatQuest();
    void TouchQuest();

    void onStart() override;
    void onUpdate() override;

private:
    // Returns the new entry, so that the caller can adjust how it blends in.
    TrackEntry& Play(std::string_view clip, bool loop = false);
    void DrinkFromGlass(Color drink);
    void BaybyAnimationCompleted(TrackEntry& entry);
    // Writes the new amount back through `alpha`, which is how washing finds it again later.
    void Soil(const std::string& kind, float& alpha, int left, int bites);
    void ShowDirt(const std::string& kind, float alpha, Color tint = Color::white());
    void Think(const Sprite& icon, Vec2 size);

    /// The dirt that each dish has left.
    float chaoAlpha_Value = 0, cakeAlpha_Value = 0, spaghettiAlpha_Value = 0, chickenAlpha_Value = 0,
          sausageAlpha_Value = 0, pizzaAlpha_Value = 0, hambergerAlpha_Value = 0, breadAlpha_Value = 0,
          yogurtAlpha_Value = 0;
};

} // namespace nursery
