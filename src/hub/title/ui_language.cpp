/*
 * The popup builds one cell per language and turns on the cell of the current one. The cells share
 * the toggle group on `content`, and a cell that is turned on switches the game's language and
 * logs the change. Scrolling is blocked by clearing the list's speed each frame until a timer runs
 * out.
 */
#include "hub/title/ui_language.h"

#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundations/sound/sound_manager.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {

void UILanguageCeil::Init(const DataLanguage& language, Node& parent) {
    toggle->setGroup(parent.require<ToggleGroup>());
    node().name = code = language.code;
    imgFlag->sprite = language.flag;
    txtName->text = localisation::translate("Language/" + code);
    toggle->onValueChanged.add(this, &UILanguageCeil::Toggled);
    // The chosen cell does not change when it is pressed, but it clicks like the others.
    toggle->onDown.add(this, [this] { Toggled(toggle->isOn()); });
}

void UILanguageCeil::Toggled(bool isOn) {
    // Ignores the cell that loses the choice, and the press on an unchosen cell, whose click comes
    // with the value change that follows.
    if (!isOn) return;
    SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_click);
    // Pressing the chosen cell, or marking it in `onStart`, ends here, so nothing is set or logged
    // again.
    if (localisation::language() == code) return;
    localisation::setLanguage(code);
    ZandleManager::instance->LogLanguage(code);
}

void UILanguage::onStart() {
    UIMiniGameBase::onStart();
    Ref<Toggle> current;
    for (const DataLanguage& language : dataLanguage) {
        auto& cell = cellPrefab.instantiate<UILanguageCeil>(*content);
        cell.Init(language, *content);
        if (!current && cell.code == localisation::language()) current = cell.toggle;
    }
    if (current) current->setOn(true);
}

void UILanguage::Show() {
    // Without this, reopening after 0.6 s would let the earlier timer free the list 0.4 s later.
    cancelInvoke("EnableScroll");
    canScroll = false;
    invoke("EnableScroll", 1, [this] { canScroll = true; });
    UIMiniGameBase::Show();
}

void UILanguage::onUpdate() {
    if (!canScroll) scrollView->velocity = Vec2(0);
}

void UILanguage::OnClickClose() {
    logger::debug("{}", localisation::language());
    Hide();
}

} // namespace nursery
