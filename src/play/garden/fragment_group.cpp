/*
 * Deals an attraction's pieces in pairs and tells its owner which one is highlighted and which is
 * placed. Each placed piece reports back by id, which moves the highlight on or, after a full
 * pair, brings the next two.
 */
#include "play/garden/fragment_group.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace nursery {

void PlayOutSiteFragmentGroup::InitOutSiteFragment(const ConfigOutSiteFragment& record) {
    configOutSiteFragment = record;
    indexFragmentFinished = 0;
    InitItemFragment();
}

void PlayOutSiteFragmentGroup::InitItemFragment() {
    // Five pieces come as 2, 2 and 1. When none are left the loop does nothing and no highlight
    // starts.
    for (int i = 0; i < std::min(2, pieceCount() - indexFragmentFinished); ++i) {
        auto& piece = itemOutSiteFragmentPrefab.instantiate<ItemOutSite_Fragment>(*fragmentTranform);
        piece.node().position = listLocalPos.at(i);
        piece.InitOutSite_Fragment(configOutSiteFragment.listItemFragments[indexFragmentFinished + i]);
        piece.InitCallBack({this, &PlayOutSiteFragmentGroup::ItemOutSite_Fragment_CallBack});
        listItemFragments.push_back(piece);
    }
    if (!listItemFragments.empty()) start(highlightFirst());
}

Routine PlayOutSiteFragmentGroup::highlightFirst() {
    co_await seconds(0.1f);
    // The piece may have been placed during the wait, leaving the tray empty.
    if (listItemFragments.empty()) co_return;
    listItemFragments.front()->ShowAnimation();
    OutSiteFragmentGroup_CallBack(TYPEACION_SHOW, listItemFragments.front()->configItemFragment.idFragment);
}

void PlayOutSiteFragmentGroup::ItemOutSite_Fragment_CallBack(int idFragment) {
    const auto isPlaced = [&](const auto& piece) { return piece->configItemFragment.idFragment == idFragment; };
    if (std::erase_if(listItemFragments, isPlaced) == 0) return;
    if (!listItemFragments.empty()) start(highlightFirst());
    // After the first of a pair the count is odd and the other piece is highlighted above; after
    // the second the tray is empty and the new pair starts its own highlight.
    if (++indexFragmentFinished % 2 == 0) InitItemFragment();
    OutSiteFragmentGroup_CallBack(TYPEACION_FINISH, idFragment);
    if (indexFragmentFinished >= pieceCount()) OutSiteFragmentGroup_CallBack(TYPEACION_FINISH, allPlaced);
}

void PlayOutSiteFragmentGroup::HideGroup() {
    tween::localMoveY(node(), -5, 1).ease(Ease::InQuart);
}

} // namespace nursery
