#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "feeding/eat/dishes/eat_piece.h"
#include "foundations/props/zl_item_touch.h"

namespace nursery {

/// The fruit of the stored juice, or the first fruit if that one has no colour.
std::string chosenJuice();

/// A drink, taken in one go: the baby gets it full and hands it back empty.
class EatDrink : public EatPiece {
protected:
    void Released(bool isBite) override;
    bool ComesBack() const override { return false; }
    /// Stands it on the table, at its own size.
    void Place();
    /// Brings it from the baby's hands back to the table, where it can no longer be picked up.
    void HandBack();
};

/// A drink that stands alone on the table and wobbles until it is picked up.
class EatWobblingDrink : public EatDrink {
public:
    Ref<SkeletonAnimation> animation;

    virtual void SetInit(Action<Report> callback);
    void StartAnimatiom();
    void StopAnimation();

protected:
    void Pressed() override;
    void ShowFull(std::string_view clip);
    void ShowEmpty(std::string_view clip);
};

/// The milk bottle.
class EatBinhSuaItem : public EatWobblingDrink {
public:
    void SetEatMilk_Show() { ShowFull("idle4"); }
    void SetEatMilk_Finished() { ShowEmpty("idle0"); }
    void SetBinhNuoc_Enable() { SetItemDrag_Enable(); }
    void SetBinhNuoc_Disable() { SetItemDrag_Disable(); }

protected:
    void Released(bool isBite) override;
    bool ComesBack() const override { return true; }
};

/// The glass of juice.
class EatFruitJuiceItem : public EatWobblingDrink {
public:
    void SetInit(Action<Report> callback) override;
    void SetEatFruitJuice_Show() { ShowFull("idle_day"); }
    void SetEatFruitJuice_Finished() { ShowEmpty("idle_voi"); }
    void SetFruitJuice_Enable() { SetItemDrag_Enable(); }
    void SetFruitJuice_Disable();
};

/// The three-year-olds' cup (coc), in two layers so that the milk can run in between.
class EatMilk3yItem_ItemCoc : public EatDrink {
public:
    Ref<SkeletonAnimation> cocAnimation, coc2Animation;

    void SetInitCocSua();
    /// Fills the cup; then it can be picked up, and reports `EVENT_1`.
    void SetAnimation_RotSua() { start(Fill()); }
    void SetItemCoc_Finished();

    void onCreate() override;

protected:
    void Released(bool isBite) override;

private:
    Routine Fill();
    void Play(std::string_view clip, bool loop, float timeScale = 1);
};

/// Pouring the milk (do sua) has begun, or ended.
enum class EatMilk3yItem_ItemHopSua_EventType { DOSUA, DOSUA_FINISHED };

/// The milk carton (hop sua), which pours once when it is pressed.
class EatMilk3yItem_ItemHopSua : public ZLItemTouch {
public:
    using Callback = Action<EatMilk3yItem_ItemHopSua_EventType>;

    Ref<SkeletonAnimation> hopSuaAnimation;
    Callback HopSua_CallBack;

    void InitHopSuaCallBack(Callback callback) { HopSua_CallBack = std::move(callback); }
    void SetInitHopSua();

    void onCreate() override;
    void onPointerDown() override;
};

/// The three-year-olds' milk: a carton to pour and a cup to drink from.
class EatMilk3yItem : public Component {
public:
    Action<EatPiece::Report> EatMilk3yItem_CallBack;
    Ref<EatMilk3yItem_ItemCoc> itemCoc;
    Ref<EatMilk3yItem_ItemHopSua> itemHopSua;

    void InitCallBack(Action<EatPiece::Report> callback) { EatMilk3yItem_CallBack = std::move(callback); }
    void InitMilk3Y();
    void SetStart_Eating_Milk();
    void SetEnd_Eating_Milk() { itemCoc->SetItemCoc_Finished(); }

    void onStart() override;

private:
    void ItemHopSua_CallBack(EatMilk3yItem_ItemHopSua_EventType event);
    void ItemCoc_CallBack(EatPiece::Report report);
};

} // namespace nursery
