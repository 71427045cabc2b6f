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

    Config::BABY_TYPE babyType{};
    Ref<BabyAtlasRegionLoader> atlasLoader;
    Action<Config::BABY_ACTION_TYPE> BabyManager_CallBack;
    Ref<ParticleSystem> efxChew;
    /// The eating animation that was started last.
    std::string stateAnim;
    /// The head follows `posTarget`.
    bool isMixBlend = false;
    Ref<ZLUIButton> btnQuest;
    Ref<Image> iconQuest;
    Ref<ZLUIView> think;

    void InitBaby(Config::GAME_SCENE scene, Action<Config::BABY_ACTION_TYPE> callback);

    void SetIdle();
    /// Points at its mouth.
    void SetAnimation_PutIn();
    void Set_MouthOpen();
    void Set_MouthOpen_Idle();
    /// Admires its bib.
    void SetAnimation_Eating_ChangeJowl();
    void SetAnimation_Eating_Milk();
    void SetAnimation_Eating_FruitJuice();
    void SetAnimation_Eating_Milk3Y();
    void SetAnimation_Eating_Chew1();
    void SetAnimation_Eating_Full();
    void SetAnimation_Happy();
    /// Refuses to eat (khong an).
    void Set_KoAn();
    void SetAnimation_WashMouth_Start222();
    void SetAnimation_WashMouth_Loop();
    /// The same start, with a food's dirt put back first.
    void SetAnimation_WashMouth_Start(Config::EAT_GAMETYPE kind);
    void SetAnimation_WashMouth_Start(Config::PIZZA3Y_TYPE dish);

    /// The mouth gets dirtier as fewer bites are left.
    void SetEat_Chao_Dirty(int left) { Soil(chao_, left); }
    void SetEat_Cake_Dirty(int left) { Soil(cake_, left); }
    void SetEat_Spaghetti_Dirty(int left) { Soil(spaghetti_, left); }
    void SetEat_Chicken_Dirty(int left) { Soil(chicken_, left); }
    void SetEat_Sausage_Dirty(int left) { Soil(sausage_, left); }
    void SetEat_Pizza_Dirty(int left, int max);
    void SetEat_Hamberger_Dirty(int left) { Soil(hamberger_, left); }
    void SetEat_Bread_Dirty(int left) { Soil(bread_, left); }
    void SetEat_Yogurt_Dirty(int left) { Soil(yogurt_, left); }

    /// Show the dirt that a food has left.
    void SetChao_WashMouth_Init() { Show(chao_); }
    void SetCake_WashMouth_Init() { Show(cake_); }
    void SetSpaghetti_WashMouth_Init() { Show(spaghetti_); }
    void SetChicken_WashMouth_Init() { Show(chicken_); }
    void SetSausage_WashMouth_Init() { Show(sausage_); }
    void SetHamberger_WashMouth_Init() { Show(hamberger_); }
    void SetBread_WashMouth_Init() { Show(bread_); }
    void SetYogurt_WashMouth_Init() { Show(yogurt_); }
    void SetMilk_WashMouth_Init() { ShowDirt("milk", Color::white()); }
    void SetMILK_WashMouth_Init() { SetMilk_WashMouth_Init(); }
    void SetFruitJuice_WashMouth_Init();

    /// From 0, clean, to 1.
    void Set_WashMouth_Value(float dirt);
    void SetWashMouth_Finised();

    void SetStart_MixBlend(Node& target);
    void SetMixBlend_Enable(bool isOn) { isMixBlend = isOn; }

    void ShowEatQuest(const Sprite& food);
    void ShowEatNextQuest(const Sprite& activity);
    void HideEatQuest();
    void TouchQuest();

    void onStart() override;
    void onUpdate() override;

private:
    /// What one dish leaves around the mouth.
    struct Dirt {
        const char* kind;
        int bites;
        float alpha = 0;
    };

    TrackEntry& Play(std::string_view clip, bool loop = false);
    void DrinkFromGlass(Color drink);
    void BaybyAnimationCompleted(TrackEntry& entry);
    void Soil(Dirt& dirt, int left);
    void Show(const Dirt& dirt) { ShowDirt(dirt.kind, Color::white().withAlpha(dirt.alpha)); }
    void ShowDirt(const std::string& kind, Color color);
    void Think(const Sprite& icon, Vec2 size);

    Dirt chao_{"porridge", 3}, cake_{"cake", 3}, spaghetti_{"spaghetti", 3}, chicken_{"sausage", 3},
        sausage_{"sausage", 4}, pizza_{"cake", 4}, hamberger_{"cake", 5}, bread_{"cake", 5}, yogurt_{"milk", 3};
};

} // namespace nursery
