/*
 * Runs the wardrobe screen, from setting up the baby and the buttons to handling a pick. Clicking
 * a button points the picker at that category's items and keeps its index; Picked then hands the
 * index and the item's id to Wear, which applies the outfit rules. Buttons and categories share
 * one order, so a single index serves both. The stored choices are put on through the same Wear,
 * at the end of the start sequence.
 */
#include "care/wear/wear_scene.h"

#include <algorithm>

#include "care/wear/baby_wear.h"
#include "engine/base/ranges.h"
#include "engine/base/strings.h"
#include "engine/storage/settings.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/utils/utils.h"
#include "hub/baby/skelo_utils.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::Wear {
namespace {

std::string babyName() {
    return nameOf(Config::currBabyType);
}

// The baby's name is part of the key, so each baby remembers its own diaper.
std::string diaperKey() {
    return "idItemDiaperWearing" + babyName();
}

} // namespace

std::string WearScene::idItemDiaperWearing() {
    return settings::getString(diaperKey(), DataItemGroup::noneId);
}

void WearScene::SetIdItemDiaperWearing(const std::string& id) {
    settings::setString(diaperKey(), id);
}

void WearScene::onStart() {
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("wear", lowerCase(node().name));
    baby->completed.add(this, [this](TrackEntry& entry) {
        // Any other animation gives way to the idle loop when it ends; the idle loop's own
        // completions are ignored so that it is not restarted.
        if (entry.name != animWearIdle) baby->play(animWearIdle, true);
    });
    baby->play(animWearHello);
    InitUIBoyGirl();
    Nuvo::UtilsExtension::StartDelayMethod(*this, 1, [this] { viewPopup->ShowView(); });
    // Has to read the stored separates before dressing begins, since the outfit rules can change
    // both the choices and these fields.
    ReloadLastUse();
    MyUtils::SkeloUtils::SetSkin(*baby, babyName());
    HomeSceneBase::onStart();
    currentWear = DataWearConfig->find(babyName());
    InitButtons();
    UiItemGroup->InitCallBack({this, &WearScene::Picked});
    // Sets the mask even when no stored garment leads to a call of Wear.
    CheckSpecial();
    WearRemembered();
}

void WearScene::InitUIBoyGirl() {
    wardrobe_bg->sprite = Config::isBoy() ? wardrobe_bg_boy : wardrobe_bg_girl;
    tham->sprite = Config::isBoy() ? tham_boy : tham_girl;
}

void WearScene::InitButtons() {
    for (int i = 0; i < std::ssize(btnWears); ++i) {
        Node& button = btnWears[i]->node();
        if (i >= std::ssize(categories())) return button.setActive(false);
        const DataItemGroup& group = categories()[i].group();
        // The handler keeps a reference to the group, which must outlive the button.
        btnWears[i]->Init(categories()[i].idUI, {this, [this, i, &group] { OnClickWear(i, group); }});
        button.setActive(true);
        // A zero position means that the button stays where the scene placed it.
        if (group.posUI != Vec2(0)) button.position = group.posUI;
        if (i == 0) OnClickWear(0, group);
    }
}

void WearScene::WearRemembered() {
    for (int index = 0; const DataWear& category : categories()) {
        // Read afresh for each category, because Wear may change later choices: a one-piece
        // outfit, for example, sets the shirt and trousers to none.
        const std::string id = Config::GetCurrItemType(category.group().type, babyName());
        if (category.group().find(id)) Wear(index, id, "");
        ++index;
    }
}

void WearScene::OnClickWear(int i, const DataItemGroup& data) {
    for (int j = 0; j < std::ssize(btnWears); ++j) j == i ? btnWears[j]->Select() : btnWears[j]->UnSelect();
    indexUI = i;
    UiItemGroup->dataItemGroup = &data;
    UiItemGroup->ShowItemGroup(babyName());
}

void WearScene::Picked(UIItemBase* cell, Config::Item_State state) {
    // Other states of a cell leave the outfit untouched.
    if (state != Config::Item_State::CHOOSE) return;
    Config::isCompleteQuestTemp = true;
    Wear(indexUI, cell->id, cell->iconSprite.name());
}

void WearScene::Celebrate(const std::string& idUI, const std::string& nameUI) {
    const auto is = [&](const char* word) { return idUI.find(word) != std::string::npos; };
    SoundManager::Ins().PlaySoundOneTime(AudioType::Wear_wear);
    (is("hairpin") ? effChooseHair : effChoose)->play();
    // The first match wins. A one-year-old's suit belongs to a shirt category and so plays the
    // shirt animation, while "girl_3y_clother" matches no word and plays one only if its icon's
    // name contains "suit".
    if (is("shirt"))
        baby->play(animWearShirt);
    else if (is("trouser") || is("diaper") || lowerCase(nameUI).find("suit") != std::string::npos)
        baby->play(animWearPant);
    else if (is("hairpin"))
        baby->play(animWearHairPin);
    else if (is("sock") || is("shoe"))
        baby->play(animWearShoe);
}

void WearScene::CheckSpecial() {
    BabyWearUtils::ShowMask(*baby, babyName());
}

int WearScene::GetIndexUI(const std::string& idUI) const {
    const auto found = ranges::find(categories(), idUI, &DataWear::idUI);
    return found == categories().end() ? 0 : int(found - categories().begin());
}

const std::vector<DataWear>& WearScene::categories() const {
    // Stands in when the skin has no layout: loops over the categories then do nothing, but
    // indexing with `at` throws.
    static const std::vector<DataWear> none;
    return currentWear ? currentWear->wears : none;
}

} // namespace nursery::Wear
