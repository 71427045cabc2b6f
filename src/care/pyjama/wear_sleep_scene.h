#pragma once

#include "care/pyjama/wear_sleep_panels.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery {

/// The scene in which a pyjama is chosen or painted. What the baby wears last, it wears to bed.
class WearSleepScene : public Component {
public:
    static inline Ref<WearSleepScene> ins;

    Ref<SkeletonAnimation> baby;
    std::string animWearHello, animWearIdle;
    /// One of these plays whenever a pyjama is put on.
    std::vector<std::string> animWearShirt;
    Ref<ZLUIButton> backBtn, btnNext;
    TypeWearSleep typeWearSleep = TypeWearSleep::Paint;
    Ref<DrawClothes> drawClothes1Y, drawClothes3Y, currentDrawClothes;
    /// The layers of the placed stickers and of the template's parts.
    LayerMask paintLayerMaskSticker = 0, paintLayerMask = 0;
    /// Where stickers are drawn on the UI's layer.
    int stickerOrder = 0;
    std::string shaderMask{Material::maskShader};
    Ref<Toggle> toggleSample, toggleDraw;
    Ref<UIWearSleepSample> uiWearSleepSample;
    Ref<UIWearSleepDraw> uiWearSleepDraw;
    Ref<UIToolSticker> uiToolSticker;
    /// The only UI through which a press reaches the stickers.
    Ref<Node> uiRaycastSticker;
    Ref<ParticleSystem> effWear;
    Ref<Canvas> rectTransformCanvas;
    /// The hints on the toggles and on painting.
    Ref<Node> tutSample;
    Ref<Animator> animTutDraw;

    virtual void TouchBack();
    void OnClickNext();
    void ShowNext();

    /// The baby makes room for a panel, and comes back.
    void MoveBabyOn();
    void MoveBabyOff();
    void OnShowUIDraw(bool isOn);
    void OnShowUISample(bool isOn);
    /// Activates just the template for the baby's age.
    void ChooseClothes();

    void WearSample(const std::string& id);
    void Wear(int indexUI, const std::string& id);
    /// Takes the ready-made pyjama off.
    void ResetWear();
    /// Puts the template's design on; unless `onlyWear`, it is baked and saved too.
    void WearDraw(bool onlyWear);

    void SetPattern(int id);
    void SetPaint(Color color) { colorFloodFill = color; }
    void SetCollection(const SavedDesign& design);
    /// Adds a sticker in the middle of the template.
    void SetSticker(const Sprite& icon);
    /// Grows or shrinks the chosen sticker by a percentage, within limits.
    void ScaleSticker(float ratio);
    void DeleteSticker();
    void ResetSticker();

    /// Plays a state of the painting hint while that is due; an empty name hides it.
    void ShowTut(const std::string& anim);
    void EndTutDraw();

    void onCreate() override { ins = this; }
    void onStart() override;
    void onUpdate() override;

private:
    void makeRoomForPanel();
    void showOff();
    void paintUnderPointer();
    void grabSticker();
    bool pointerReachesStickers() const;

    Color colorFloodFill;
    Ref<Node> currentSticker;
    bool isMoveFirst = false;
    /// A sticker is being dragged, at this distance from the pointer.
    bool isClickToItem = false;
    Vec2 offsetSticker{0};
};

} // namespace nursery
