/*
 * Draws one attraction for each of four places, has them built in turn, and then lets the child
 * drag or tap the baby onto them. The fragment group reports to one callback, which passes the
 * piece on to the current attraction and, after the last one, leads to the next place or the
 * finale. The count of finished attractions is the index of both record and place, so these two
 * lists must share one order. Input is ignored until the finale's last tween ends.
 */
#include "play/garden/play_out_site_scene.h"

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/utils/utils.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

using Nuvo::UtilsExtension::StartDelayMethod;

constexpr int placeCount = 4;

float restingHeight() {
    return Config::isOneYearOld() ? 0 : 0.2f;
}

} // namespace

void PlayOutSiteScene::onStart() {
    if (ZandleManager::instance)
        ZandleManager::instance->LogCurrentScene(lowerCase(nameOf(Config::GAME_SCENE::PlayOutSide)),
                                                 lowerCase(node().name));
    HomeSceneBase::onStart();
    fragmentGroup->InitOutSiteFragment_CallBack({this, &PlayOutSiteScene::FragmentGroupCallBack});
    baby->node().position = {0, restingHeight()};
}

void PlayOutSiteScene::Init() {
    HomeSceneBase::Init();
    baby->node().setActive(false);
    rainBow->clipRight = 1;
    tween::field(rainBow, rainBow->clipRight, 0, 2);
    InitFragment();
}

void PlayOutSiteScene::InitFragment() {
    const auto draw = [this](int place, const std::vector<int>& ids) {
        // The old index is read before the new one overwrites it. What is remembered is a position
        // in the id list, not an id, so reordering a list changes which attraction counts as the
        // last.
        const int index = RandomIndex_ItemOutSite_Pos(place, int(ids.size()));
        SetLastItemOutSite(place, index);
        if (const auto* record = GetConfigOutSiteFragment_byID(ids.at(index)))
            listConfigItemFragment_InGame.push_back(*record);
    };
    draw(1, listItemOutSiteID_pos1);
    draw(2, listItemOutSiteID_pos2);
    draw(4, listItemOutSiteID_pos4);
    draw(3, listItemOutSiteID_pos3);
    InitItemOutSite();
}

int PlayOutSiteScene::RandomIndex_ItemOutSite_Pos(int posIndex, int countItemPos) {
    if (countItemPos <= 1) return 0;
    const int last = GetLastItemOutSite(posIndex);
    std::vector<float> weights;
    // Of three attractions with index 1 drawn last, the weights are 10, 5 and 10, so the chances
    // are 40, 20 and 40 percent. Without a stored index, `last` is -1 and all weigh the same.
    for (int i = 0; i < countItemPos; ++i) weights.push_back(i == last ? 5 : 10);
    return zandle::RandomExtension::RandomPercentage(weights) - 1;
}

int PlayOutSiteScene::GetLastItemOutSite(int posIndex) {
    return settings::getInt(LAST_ITEMOUTSITE_POS + std::to_string(posIndex), -1);
}

void PlayOutSiteScene::SetLastItemOutSite(int posIndex, int value) {
    settings::setInt(LAST_ITEMOUTSITE_POS + std::to_string(posIndex), value);
    settings::saveSoon();
}

// Null for an unknown id. Otherwise the result points into the config list, so it holds only while
// that list is unchanged.
const ConfigOutSiteFragment* PlayOutSiteScene::GetConfigOutSiteFragment_byID(int id) const {
    for (const auto& record : configOutSiteFragments.listConfigOutSiteFragments)
        if (record.idItemOutSite == id) return &record;
    return nullptr;
}

void PlayOutSiteScene::InitItemOutSite() {
    if (indexItemOutSiteFinished < placeCount)
        CreateItemOutSite(listConfigItemFragment_InGame.at(indexItemOutSiteFinished));
}

void PlayOutSiteScene::CreateItemOutSite(const ConfigOutSiteFragment& record) {
    Node& place = *listPos_ItemOutSites.at(indexItemOutSiteFinished);
    // Set before the group gets its pieces, because the group's reports go to the current
    // attraction.
    currItemOutSite = Prefab::load(attractionPath(record.idItemOutSite)).instantiate<ItemOutSite>(place);
    listItemOutSites.push_back(currItemOutSite);
    fragmentGroup->InitOutSiteFragment(record);
}

void PlayOutSiteScene::FragmentGroupCallBack(int typeAction, int idFragmentFinished) {
    if (typeAction == PlayOutSiteFragmentGroup::TYPEACION_SHOW) {
        StartDelayMethod(*this, 0.1f, [this, idFragmentFinished] { ShowFragmentTarget(idFragmentFinished); });
        return;
    }
    currItemOutSite->ShowFragmentTargetFinsihed(idFragmentFinished);
    if (idFragmentFinished != PlayOutSiteFragmentGroup::allPlaced) return;
    // Counted up before the next step is chosen: after the third attraction the count is 3, and a
    // second later the fourth is built from index 3. After the fourth it is 4, and the finale
    // begins.
    ++indexItemOutSiteFinished;
    currItemOutSite->SetStepFragment_Finished();
    if (indexItemOutSiteFinished >= placeCount) return SetStepFragment_Finished();
    StartDelayMethod(*this, 1, [this] { InitItemOutSite(); });
}

void PlayOutSiteScene::ShowFragmentTarget(int id) {
    currItemOutSite->ShowFragmentTarget(id);
}

void PlayOutSiteScene::SetStepFragment_Finished() {
    fragmentGroup->HideGroup();
    start(celebrate());
}

Routine PlayOutSiteScene::celebrate() {
    co_await seconds(2);
    efxFragmentFinished->node().setActive(true);
    efxFragmentFinished->play();
    SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_phao_hoa);
    // The second tween overrules the first, from where that has just pulled the baby: it jumps up into view.
    tween::localMoveY(baby->node(), -10, 0.1f).onComplete(this, [this] { baby->node().setActive(true); });
    // Free play waits for the landing, because the first press records where the baby stands as
    // its home; in mid-jump that would be a wrong height.
    tween::localMoveY(baby->node(), restingHeight(), 1)
        .ease(Ease::OutBack)
        .onComplete(this, &PlayOutSiteScene::beginFreePlay);
}

void PlayOutSiteScene::beginFreePlay() {
    isFragmentFinished = true;
    for (const auto& attraction : listItemOutSites) attraction->SetItemOutSite_Enable(true);
}

void PlayOutSiteScene::onUpdate() {
    if (!isFragmentFinished) return;
    if (pointer::pressed()) press();
    if (pointer::held() && babySelect) babySelect->setWorldPosition(pointer::worldPosition());
    if (pointer::released()) release();
}

void PlayOutSiteScene::press() {
    if (!std::exchange(knowsBabyStart_, true)) posBabyStart = baby->node().worldPosition();
    const Collider* hit = physics::raycast(pointer::worldPosition(), layerItem);
    if (!hit) {
        getOff();
        baby->node().setWorldPosition(posBabyStart);
    } else if (auto* attraction = hit->node().get<ItemOutSite>()) {
        getOn(*attraction);
    } else {
        // Whatever else is hit on this layer is taken to be the baby.
        babySelect = hit->node();
    }
}

void PlayOutSiteScene::release() {
    const auto hits = physics::raycastAll(pointer::worldPosition(), layerItem);
    if (hits.empty()) getOff();
    // A carried baby is under the finger too; the attraction behind it takes it.
    for (const Collider* hit : hits) {
        if (auto* attraction = hit->node().get<ItemOutSite>()) {
            // A tap has already called this at the press, so `Select` can run twice for one tap.
            getOn(*attraction);
            break;
        }
    }
    // Even after boarding, the hidden baby is put back home, so that it reappears there when it
    // gets off.
    if (babySelect) babySelect->setWorldPosition(posBabyStart);
    babySelect = nullptr;
}

void PlayOutSiteScene::getOn(ItemOutSite& attraction) {
    Config::isCompleteQuestTemp = true;
    baby->node().setActive(false);
    if (lastItemSelect && lastItemSelect.get() != &attraction) lastItemSelect->UnSelect();
    attraction.Select();
    lastItemSelect = attraction;
}

void PlayOutSiteScene::getOff() {
    // The last attraction stays remembered, so `UnSelect` can reach it again on later presses or
    // releases beside everything.
    if (lastItemSelect) lastItemSelect->UnSelect();
    baby->node().setActive(true);
}

} // namespace nursery
