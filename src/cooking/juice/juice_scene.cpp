/*
 * Lets a fruit be chosen, lays it out among others in the fridge and passes it to the blender.
 * ShowViews opens the picker after a second and lays out the saved fruit; a choice saves a new
 * name and lays out again. A dragged fruit that enters the blender is compared with the saved
 * name, and a match is kept in currItemFruit. From then on the choice is fixed: the picker no
 * longer changes the fridge, and further fruits are not taken. The blender's own callback brings
 * up the finish button.
 */
#include "cooking/juice/juice_scene.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/ui/ui_rect.h"
#include "foundations/config/config.h"
#include "foundations/utils/utils.h"
#include "hub/picker/ui_item_group.h"

namespace nursery {
namespace {

using Config::FRUITJUICE_ACTON;

constexpr float widestForRaisedFooter = 1.7786666f;

std::string savedFruit() {
    return Config::GetCurrItemType(Config::ITEM_TYPE::FruitJuice);
}

// Gives an empty sprite if no name matches, which InitListFruitTarget tests for.
Sprite named(const std::vector<Sprite>& sprites, const std::string& name) {
    const auto found = std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.name() == name; });
    return found == sprites.end() ? Sprite() : *found;
}

} // namespace

EatMakeFruitJuiceScene::EatMakeFruitJuiceScene()
    : CookingScene(Config::GAME_SCENE::Eat_MakeFruitJuice, Config::eat_makefruitjuice_finished) {}

void EatMakeFruitJuiceScene::onCreate() {
    auto& rect = UiRect::of(*footer);
    // A 16:9 screen, about 1.7778, lies just under the limit and gets a footer at 54; a 2:1 screen
    // gets 0. The horizontal position is kept.
    rect.setAnchoredPosition({rect.anchoredPosition().x, screen::aspect() > widestForRaisedFooter ? 0 : 54});
    instance = this;
}

void EatMakeFruitJuiceScene::onStart() {
    CookingScene::onStart();
    uIItemGroup->InitCallBack({this, &EatMakeFruitJuiceScene::ItemGroup_CallBack});
    for (const auto& fruit : listItemFruits)
        fruit->InitCallBack({this, &EatMakeFruitJuiceScene::EatMakeFruitJuice_ItemFruit_CallBack});
    smoothie->InitCallBack({this, &EatMakeFruitJuiceScene::EatMakeFruitJuice_Smoothie_CallBack});
}

void EatMakeFruitJuiceScene::Init() {
    CookingScene::Init();
    bat2->setActive(false);
    ResetListItemsFruits();
    smoothie->InitSmoothie();
}

void EatMakeFruitJuiceScene::ResetListItemsFruits() {
    for (const auto& fruit : listItemFruits) fruit->node().setActive(false);
    chosenGlow->setActive(false);
}

void EatMakeFruitJuiceScene::ShowViews() {
    CookingScene::ShowViews();
    ShowListFruitJuice_ItemGroup();
}

void EatMakeFruitJuiceScene::ShowListFruitJuice_ItemGroup() {
    start(openPicker());
}

Routine EatMakeFruitJuiceScene::openPicker() {
    co_await seconds(1);
    lockItemGroup->setActive(false);
    UiItemGroup = uIItemGroup;
    uIItemGroup->ShowItemGroup();
    // Fills the fridge at once from the saved fruit, so that it can be used before a choice is
    // made.
    InitListFruitTarget();
}

void EatMakeFruitJuiceScene::ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state) {
    hideHint();
    if (state != Config::Item_State::CHOOSE) return;
    // A cell reports some time after its tap, and by then the blender may have taken a fruit.
    Config::SetCurrItemType(Config::ITEM_TYPE::FruitJuice,
                            currItemFruit ? currItemFruit->fruitName() : cell->iconSprite.name());
    // A new layout would switch the taken fruit on again, so the fridge stays as it is once the
    // blender has one.
    if (!currItemFruit) InitListFruitTarget();
}

void EatMakeFruitJuiceScene::InitListFruitTarget() {
    playSound(AudioType::Eat_fruitjuice_hienthihoaqua);
    const std::string name = savedFruit();
    const Sprite chosen = named(listSpriteFruits, name);
    // With an unknown name the fridge keeps its present layout.
    if (!chosen) return;
    smoothie->SetSkin(name);

    // The reference is to the fridge's own list, a copy, so the removals below leave
    // listSpriteFruits complete for the next layout.
    std::vector<Sprite>& laidOut = listSpriteFruits_TuLanh = listSpriteFruits;
    std::erase_if(laidOut, [&](const Sprite& sprite) { return sprite.name() == name; });
    // The chosen fruit was removed first, so that it cannot appear twice. With six places, five
    // random others stay, the chosen one is added, and the second shuffle hides its place. This
    // needs at least five other sprites, as resize would fill up with empty ones.
    Nuvo::UtilsExtension::Shuffle(laidOut).resize(listItemFruits.size() - 1);
    laidOut.push_back(chosen);
    Nuvo::UtilsExtension::Shuffle(laidOut);

    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        listItemFruits[i]->InitItemFruit(laidOut[i]);
        // Remembers where the chosen fruit landed, for the glow below and for the start of the
        // drag hint.
        if (laidOut[i].name() == name) startFruitTranform = listItemFruits[i]->node();
    }
    chosenGlow->position = startFruitTranform->position;
    chosenGlow->setActive(true);
}

void EatMakeFruitJuiceScene::EatMakeFruitJuice_ItemFruit_CallBack(FRUITJUICE_ACTON action,
                                                                  EatMakeFruitJuice_ItemFruit& fruit) {
    const bool isChosen = fruit.fruitName() == savedFruit();
    if (action == FRUITJUICE_ACTON::SMOOTHIE) {
        // The right fruit is taken on entering, before the finger lifts, so a release over the
        // blender matters for a wrong one, which gets a sound.
        if (!isChosen) playSound(AudioType::Eat_chon_sai);
        return;
    }
    hideHint();
    // The check of currItemFruit keeps a second entry from pushing another fruit in.
    if (action != FRUITJUICE_ACTON::MOUSE_ENTER || !isChosen || currItemFruit) return;
    fruit.node().setActive(false);
    smoothie->SetPushFruitInSmoothie(fruit.fruitName());
    currItemFruit = fruit;
    lockFruits();
}

// Used both when a fruit is taken and when an order is completed, so that neither the picker nor
// the fridge can change the juice after that.
void EatMakeFruitJuiceScene::lockFruits() {
    lockItemGroup->setActive(true);
    chosenGlow->setActive(false);
    for (const auto& fruit : listItemFruits) fruit->SetItemDrag_Disable();
}

void EatMakeFruitJuiceScene::SetDo_Finished() {
    iconFuit2->sprite = named(listIconFruits, savedFruit());
    bat2->setActive(true);
    bat2->position = {0.65f, 2.751f};
    bat2->scale = Vec2(1.3f);
    tween::scale(*bat2, 0.86f, 0.3f);
    // Needs currItemFruit, whose place is the goal of the bowl. The blender goes on after the move
    // of 0.4 seconds, not after the shorter scaling of 0.3.
    tween::localMove(*bat2, currItemFruit->GetOriginPos(), 0.4f)
        .onComplete(smoothie.get(), &EatMakeFruitJuice_Smoothie::SetPushFruitFinished);
}

void EatMakeFruitJuiceScene::EatMakeFruitJuice_Smoothie_OrderGroup_CallBack() {
    lockFruits();
    // Goes straight to the step that SetDo_Finished reaches after its animation. No bowl travels
    // back here, so currItemFruit may be empty.
    smoothie->SetPushFruitFinished();
}

void EatMakeFruitJuiceScene::EatMakeFruitJuice_Smoothie_CallBack() {
    uIItemGroup->view().HideView(); // It reaches up to where the finish button appears.
    finishFlow().ShowFinishedBtn([] { playSound(AudioType::Eat_finished); });
}

void EatMakeFruitJuiceScene::ShowTutorial_Touch_Smoothie_Open() {
    showTouchHint(EAT_MAKEFRUITJUICE_TOUCH_SMOOTHIE_OPEN, *touchSmoothieCap_Tranform);
}

void EatMakeFruitJuiceScene::ShowTutorial_DragFruit() {
    // There is no start for the hint until a layout has placed the chosen fruit.
    if (startFruitTranform) showDragHint(EAT_MAKEFRUITJUICE_TOUCH_FRUIT_DRAG, *startFruitTranform, *endFruitTranform);
}

void EatMakeFruitJuiceScene::ShowTutorial_Touch_Smoothie_ON() {
    showTouchHint(EAT_MAKEFRUITJUICE_TOUCH_SMOOTHIE_ON, *touchSmoothieSwitch_Tranform);
}

void EatMakeFruitJuiceScene::ShowTutorial_Touch_Smoothie_OFF() {
    showTouchHint(EAT_MAKEFRUITJUICE_TOUCH_SMOOTHIE_OFF, *touchSmoothieSwitch_Tranform);
}

} // namespace nursery
