#pragma once

#include "engine/scene/prefab.h"
#include "play/garden/fragment.h"

namespace nursery {

/// The garden's tray, which offers an attraction's pieces two at a time.
class PlayOutSiteFragmentGroup : public Component {
public:
    static constexpr int TYPEACION_SHOW = 0, TYPEACION_FINISH = 1;
    /// The id that `TYPEACION_FINISH` comes with once more, after the last piece.
    static constexpr int allPlaced = -1;

    ConfigOutSiteFragment configOutSiteFragment;
    /// Is given the action type and a piece's id.
    Action<int, int> OutSiteFragmentGroup_CallBack;
    Prefab itemOutSiteFragmentPrefab;
    /// How many pieces are placed.
    int indexFragmentFinished = 0;
    std::vector<Vec2> listLocalPos;
    Ref<Node> fragmentTranform;
    /// The pieces on the tray; the first is the highlighted one.
    std::vector<Ref<ItemOutSite_Fragment>> listItemFragments;

    void InitOutSiteFragment(const ConfigOutSiteFragment& record);
    void InitOutSiteFragment_CallBack(Action<int, int> action) { OutSiteFragmentGroup_CallBack = std::move(action); }
    /// Offers the next pair.
    void InitItemFragment();
    void ItemOutSite_Fragment_CallBack(int idFragment);
    void HideGroup();

private:
    int pieceCount() const { return int(configOutSiteFragment.listItemFragments.size()); }
    Routine highlightFirst();
};

} // namespace nursery
