/*
 * Connects the buttons and tabs of the scene's panels to the one WearSleepScene and to the lists.
 * The design panel opens a tab by setting the scene's mode and then filling its list; its tick
 * dresses the baby and closes the panel. The sticker tools act on the scene's sticker and keep
 * track of whether they are shown.
 */
#include "care/pyjama/wear_sleep_panels.h"

#include "care/pyjama/wear_sleep_scene.h"

namespace nursery {
namespace {

WearSleepScene& scene() {
    return *WearSleepScene::ins;
}

} // namespace

void UIWearSleepSample::onStart() {
    groupSample->WearFirst("Sample");
}

void UIWearSleepSample::Show(bool isOn) {
    // Being switched off is ignored here; hiding takes a call to Hide.
    if (!isOn) return;
    node().setActive(true);
    view->ShowView();
    groupSample->ShowItemsGroup("Sample");
}

void UIWearSleepSample::Hide() {
    if (view->node().isActive()) view->HideView();
}

void UIWearSleepDraw::onStart() {
    togglePaint->onValueChanged.add(this, [this](bool) { openTab(TypeWearSleep::Paint, dataPaint); });
    // The age is read at each change of the toggle, not once at the start.
    togglePattern->onValueChanged.add(
        this, [this](bool) { openTab(TypeWearSleep::Pattern, dataPattern + (Config::isOneYearOld() ? "1Y" : "3Y")); });
    toggleSticker->onValueChanged.add(this, [this](bool) { openTab(TypeWearSleep::Sticker, dataSticker); });
    btnTick->OnPointerClickCallBack_Completed.add(this, &UIWearSleepDraw::tick);
    btnDelete->OnPointerClickCallBack_Completed.add(this, [] { scene().SetCollection({}); });
    btnClose->OnPointerClickCallBack_Completed.add(this, &UIWearSleepDraw::close);
    view->HideBehavior.onCallback_Completed.add(this, [this] { node().setActive(false); });
    openTab(TypeWearSleep::Paint, dataPaint);
}

void UIWearSleepDraw::Show() {
    // The node was made inactive when the view last finished hiding, so it is activated before the
    // view is shown.
    node().setActive(true);
    view->ShowView();
    if (std::exchange(isInit, true)) scene().SetCollection({});
}

void UIWearSleepDraw::Hide() {
    view->HideView();
}

void UIWearSleepDraw::openTab(TypeWearSleep mode, const std::string& list) {
    scene().ChooseClothes();
    if (mode != TypeWearSleep::Sticker) scene().ResetSticker();
    btnDelete->node().setActive(true);
    btnTick->node().setActive(true);
    // Set before the list is shown, since showing a kind for the first time clicks its first item,
    // which calls the scene at once.
    scene().typeWearSleep = mode;
    groupItemCollection->HideGroup();
    groupItem->ShowItemsGroup(list);
    // The colours' list has just shown its own tutorial step, so Paint is left out.
    if (mode != TypeWearSleep::Paint) scene().ShowTut({});
}

void UIWearSleepDraw::tick() {
    if (view->IsHiding()) return; // An impatient second tap would save the design again.
    scene().ResetWear();
    scene().WearDraw(false);
    scene().ShowNext();
    close();
}

void UIWearSleepDraw::close() {
    scene().ResetSticker();
    // Switched off along with the panel, so that the toggle doesn't stay on for a closed panel.
    toggleDraw->setOn(false);
    Hide();
}

void UIToolSticker::onStart() {
    btnUp->OnPointerClickCallBack_Completed.add(this, [] { scene().ScaleSticker(10); });
    btnDown->OnPointerClickCallBack_Completed.add(this, [] { scene().ScaleSticker(-10); });
    btnDelete->OnPointerClickCallBack_Completed.add(this, [this] {
        scene().DeleteSticker();
        Hide();
    });
    btnClose->OnPointerClickCallBack_Completed.add(this, &UIToolSticker::Hide);
}

void UIToolSticker::Show() {
    // The view is called only when the state changes, so repeated calls to Show, or a Hide before
    // the first Show, do nothing.
    if (!std::exchange(isShow, true)) view->ShowView();
}

void UIToolSticker::Hide() {
    if (std::exchange(isShow, false)) view->HideView();
}

} // namespace nursery
