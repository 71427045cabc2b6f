/*
 * Takes the toothbrush from its holder to the teeth, driven mostly by clip ends. Select opens the
 * tube; once that waits open, onUpdate looks for a tap on it; the spreading clip leads to the
 * closing clip, after which becomePickable sets canSelect2. From then on the scene may drag the
 * brush, and contact with its own spot rubs the dirt off.
 */
#include "care/teeth/item_brush.h"

#include "care/teeth/brush_teeth_scene.h"
#include "engine/input/pointer.h"
#include "foundations/ui/ui_progress_bar.h"
#include "foundations/utils/utils.h"
#include "hub/baby/skelo_utils.h"

namespace nursery {

void ItemBrushSkin::GetSkin() {
    // Either event may come first, so both draw through here. One number serves both pictures: 7
    // gives BanChai/7_1 and BanChai/7_2.
    if (std::exchange(isInit, true)) return;
    const std::string path = "BanChai/" + std::to_string(dice::between(1, 10));
    icon1 = Sprite::load(path + "_1");
    icon2 = Sprite::load(path + "_2");
}

void ItemBrushSkin::OnEventChangeIcon1() {
    GetSkin();
    rendererBrush->sprite = icon1;
}

void ItemBrushSkin::OnEventChangeIcon2() {
    GetSkin();
    rendererBrush->sprite = icon2;
}

namespace Teeth {

using Nuvo::UtilsExtension::StartDelayMethod;

void ItemBrush::onStart() {
    // One number names the skin of both skeletons, so tube and paste match; with 3 skins it is 1
    // to 3.
    const std::string flavour = std::to_string(dice::between(1, int(animBrush2->skinNames().size())));
    MyUtils::SkeloUtils::SetSkin(*animBrush, flavour);
    MyUtils::SkeloUtils::SetSkin(*animBrush2, flavour);
    animBrush->completed.add(this, &ItemBrush::onClipEnd);
    if (scene().isTut) scene().showHand("HandToothpasteClickFirst");
    itemBrushSkin->OnEventChangeIcon1();
}

void ItemBrush::Select() {
    coroutineWaitTutTeeth.stop();
    if (std::exchange(isSelect, true)) return;
    scene().hideHand();
    // This only stops the pulse; the brushing step itself completes when the dirt is gone.
    node().require<StepItem>().OnCompleteStep();
    StartDelayMethod(*this, 1, [this] { animBrush->play(animOpen); });
}

void ItemBrush::onUpdate() {
    if (!canClickToothPaste || isClickBrush || !pointer::pressed()) return;
    const ItemBrushBase* tool = scene().toolUnderPointer(allLayers);
    if (!tool || tool->id != ToolId::tube) return;
    scene().hideHand();
    isClickBrush = true;
    animBrush->play(animDoing);
    StartDelayMethod(*this, 1, [this] { animBrush2->play("xuathien"); });
}

void ItemBrush::onClipEnd(TrackEntry& entry) {
    if (entry.name == animOpen) {
        if (scene().isTut) scene().showHand("HandToothpasteClick");
        animBrush->play(animOpenIdle, true);
        canClickToothPaste = true;
    } else if (entry.name == animDoing) {
        animBrush->play(animClose);
    } else if (entry.name == animClose) {
        UIProgressBar::Ins->Show();
        scene().animBrush->play("OUt");
        StartDelayMethod(*this, 1, [this] { becomePickable(); });
    }
}

void ItemBrush::becomePickable() {
    itemBrushSkin->rendererBrush->sortingOrder = 4;
    scene().animBrush->setEnabled(false);
    canSelect2 = true;
    if (scene().isTut) return scene().showHand("HandToothpasteMove");
    // Outside the tutorial the hand appears only if the brush is still untouched after 2 seconds;
    // Select2 stops the wait.
    coroutineWaitTutTeeth = StartDelayMethod(*this, 2, [this] {
        if (!isSelect2) scene().showHand("HandToothpasteMove");
    });
}

void ItemBrush::Select2() {
    coroutineWaitTutTeeth.stop();
    if (!canSelect2) return;
    isSelect2 = true;
    scene().hideHand();
    itemBrushSkin->OnEventChangeIcon1();
    animBrush2->node().setActive(false);
}

void ItemBrush::onTriggerStay(Collider& other) {
    ItemDirty* spot = ownSpot(other);
    if (!spot) return;
    // The brush counts as done at the first contact after the spot is clean, which lets the scene
    // put it back.
    if (spot->isComplete) {
        isComplete = true;
    } else {
        rub(*spot, AudioType::BrushTeeth_teeth);
    }
}

void ItemBrush::UnSelect() {
    node().require<Collider>().setEnabled(false);
    scene().animBrush->setEnabled(true);
    scene().animBrush->play("Out2");
}

} // namespace Teeth
} // namespace nursery
