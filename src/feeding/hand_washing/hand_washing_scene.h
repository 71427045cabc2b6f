#pragma once

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "feeding/finish/finish_flow.h"
#include "feeding/hand_washing/washing_props.h"
#include "feeding/soap/group_item_soap.h"
#include "foundations/ui/ui_progress_bar.h"

namespace nursery {

/// Washing hands before a meal: soap, water on, water off, towel.
class Eat_HandWashingScene : public Component {
public:
    enum class EAT_HANDWASHING_STATE { START, START2, SOAP, SOAP2, WATER, WATER2, BLANKET, END };

    /// The soaped zones that fill the progress bar, and the towel strokes that dry a hand.
    static constexpr int soapZones = 70, strokesToDry = 10;

    static inline Ref<Eat_HandWashingScene> Ins;

    std::vector<Ref<ZLUIView>> listViews;
    Ref<ZLUIButton> backBtn, finishedBtn;
    EAT_HANDWASHING_STATE eatHandWashingState = EAT_HANDWASHING_STATE::START;
    Ref<Eat_HandWahsing_BanhXaPhong> banhXaPhong;
    Ref<Eat_HandWashing_ItemWiper> khanlauTay;
    Ref<Node> handObject;
    Ref<UIProgressBar> progressBar;
    Ref<SkeletonAnimation> handAnimation;
    std::vector<Ref<Eat_HandWashing_GroupItemSoap>> list_handDirtyCheck;
    Ref<Eat_HandWashing_PushWater> pushWater;
    std::vector<Ref<ParticleSystem>> listPushWaterEfxs;
    Ref<Eat_HandWashing_ItemHandBlanket> handBlanket_Left, handBlanket_Right;
    int handBlanket_IndexCollion_Left = 0, handBlanket_IndexCollion_Right = 0;
    std::vector<Ref<ParticleSystem>> listFinishedEfxs;
    /// The finish button has been shown.
    bool isFinished = false;
    /// The hint hand's parent, and where its drags end.
    Ref<Node> tutTranformParent, tutHandTargetTranform;
    int countGroupItemSoap = 0;

    void Init();
    void ResetViews();
    void ShowViews();
    /// Returns to the hub.
    void TouchBack();
    /// Goes on to the feeding scene.
    void TouchFinished() { finishFlow_->TouchFinished(); }
    /// A zone has been soaped.
    void AddCountGroupItemSoap();
    bool CheckHandDirty_SoapFinished() const;

    void onCreate() override { Ins = this; }
    void onStart() override;

private:
    Routine ShowViews_IEnumerator();
    void HandAnimation_Completed(TrackEntry& entry);
    Routine SetState_Start();

    Routine SetState_Soap();
    Routine SetState_Soap2();
    Routine SetState_Soap_BanhXaPhong_Enable();
    void BanhXaPhong_CallBack(Config::MOUSE_ITEM_TYPE type);
    Routine CheckHandDirty();

    Routine SetState_Water();
    void SetState_Water2();
    Routine SetState_Water_PushSwitch();
    void offerTap();
    void PushWater_CallBack(bool isPushOn);
    Routine ShowPushWater_Efx_ON();
    Routine SetAllItemSoap_Finished();
    Routine ShowPushWater_Efx_OFF();

    Routine SetState_Blanket();
    void ItemWiper_CallBack(Config::MOUSE_ITEM_TYPE type);
    void HandBlanket_CallBack(bool isRightHand, int indexCollision);
    bool areHandsDry() const;

    Routine SetState_End();
    void SetFinished();

    void ShowTutorial_DragBanhXaPhong();
    void ShowTutorial_TouchPushWater_ON();
    void ShowTutorial_TouchPushWater_OFF();
    void ShowTutorial_DragKhanLau();
    void showTapHint(Config::TUT_HANDGUIDE hint);
    void showDragHint(Config::TUT_HANDGUIDE hint, const Component& tool);

    Ref<FinishFlow> finishFlow_;
};

} // namespace nursery
