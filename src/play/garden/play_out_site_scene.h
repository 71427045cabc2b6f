#pragma once

#include "engine/graphics/clipped_sprite.h"
#include "engine/physics/physics.h"
#include "hub/scene_base/home_scene_base.h"
#include "play/garden/fragment_group.h"
#include "play/garden/item_out_site.h"

namespace nursery {

/// The garden: the child builds four attractions from puzzle pieces, and then lets the baby ride them.
class PlayOutSiteScene : public HomeSceneBase {
public:
    static inline const std::string LAST_ITEMOUTSITE_POS = "last_itemoutsite_pos_";

    /// The attractions and the baby.
    LayerMask layerItem = 0;
    Ref<SkeletonAnimation> baby;
    Ref<ClippedSprite> rainBow;
    /// The baby while it is dragged.
    Ref<Node> babySelect;
    Vec2 posBabyStart{0};
    /// All is built, and free play has begun.
    bool isFragmentFinished = false;
    Ref<ParticleSystem> efxFragmentFinished;
    ConfigOutSiteFragments configOutSiteFragments;
    Ref<PlayOutSiteFragmentGroup> fragmentGroup;
    /// The places in building order: 1, 2, 4, 3.
    std::vector<Ref<Node>> listPos_ItemOutSites;
    /// The attractions that each place allows.
    std::vector<int> listItemOutSiteID_pos1, listItemOutSiteID_pos2, listItemOutSiteID_pos3, listItemOutSiteID_pos4;
    std::vector<ConfigOutSiteFragment> listConfigItemFragment_InGame;
    std::vector<Ref<ItemOutSite>> listItemOutSites;
    int indexItemOutSiteFinished = 0;
    /// The attraction that is being built, and the one that the baby got on last.
    Ref<ItemOutSite> currItemOutSite, lastItemSelect;

    void Init() override;
    /// Draws this visit's attractions, and begins the first.
    void InitFragment();
    /// The attraction of the last visit is half as likely as each other one.
    static int RandomIndex_ItemOutSite_Pos(int posIndex, int countItemPos);
    static int GetLastItemOutSite(int posIndex);
    static void SetLastItemOutSite(int posIndex, int value);
    const ConfigOutSiteFragment* GetConfigOutSiteFragment_byID(int id) const;
    void InitItemOutSite();
    void CreateItemOutSite(const ConfigOutSiteFragment& record);
    void FragmentGroupCallBack(int typeAction, int idFragmentFinished);
    void ShowFragmentTarget(int id);
    /// The finale.
    void SetStepFragment_Finished();

    void onStart() override;
    void onUpdate() override;

private:
    Routine celebrate();
    void beginFreePlay();
    void press();
    void release();
    void getOn(ItemOutSite& attraction);
    void getOff();

    bool knowsBabyStart_ = false;
};

} // namespace nursery
