#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "foundations/sound/audio_type.h"
#include "play/garden/fragment_target.h"

namespace nursery {

/// An attraction of the garden: first outlines that wait for their pieces, then something for the baby to ride.
class ItemOutSite : public Component {
public:
    /// The clips of `animIdle` and `animActive`.
    std::string idle, active;
    /// The attraction without the baby, and with it.
    Ref<SkeletonAnimation> animIdle, animActive;
    Event<> onSelectStart, onUnSelect;
    /// Of both the ride and its sound.
    bool isLoop = false;
    bool isSelect = false;
    AudioType audioType{};
    /// The end of a single ride is watched.
    bool isInit = false;
    /// Invisible, and inactive, until it is built.
    std::vector<Ref<SpriteRenderer>> listItemColors;
    std::vector<Ref<Node>> listItemObjs;
    std::vector<Ref<ItemOutSite_Fragment_Target>> listItemFragmentTargets;
    std::vector<Ref<Collider>> listCollier2D_Items;

    void SetItemOutSite_Enable(bool enable);
    void InitListItemFragmentTargets();
    void ShowFragmentTarget(int id);
    void ShowFragmentTargetFinsihed(int id);
    /// Takes the finished look two seconds later.
    void SetStepFragment_Finished();

    /// The baby gets on, and off.
    virtual void Select();
    virtual void UnSelect();
    void InitAnim();

    void onStart() override;

protected:
    void startSound() const;
    static void stopSounds();

private:
    Routine takeFinishedLook();
};

/// The ball house, where the baby and the balls go round three stages.
class ItemOutSite_NhaBong : public ItemOutSite {
public:
    /// The balls, and the baby among them.
    Ref<SkeletonAnimation> animBong, animBaby;

    void Select() override;
    void UnSelect() override;
    void AnimBaby_Completed(TrackEntry& entry);
};

} // namespace nursery
