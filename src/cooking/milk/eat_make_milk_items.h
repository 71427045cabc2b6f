#pragma once

#include "cooking/base/press_prop.h"
#include "engine/skeleton/bone_follower.h"
#include "foundations/props/zl_item_drag.h"

namespace nursery {

/// The kettle's tap target.
class EatMakeMilk_BinhNuocItem : public PressProp {
public:
    void SetBinhNuoc_Enable() { setTouchable(true); }
    void SetBinhNuoc_Disable() { setTouchable(false); }
    void onPointerDown() override;
};

/// The tap target of the tin of milk powder.
class EatMakeMilk_HopSuaItem : public PressProp {
public:
    void SetHopSua_Enable() { setTouchable(true); }
    void SetHopSua_Disable() { setTouchable(false); }
    void onPointerDown() override;
};

/// The bottle's tap target.
class EatMakeMilk_BinhSuaItem : public PressProp {
public:
    void SetBinhSua_Enable() { setTouchable(true); }
    void SetBinhSua_Disable() { setTouchable(false); }
    void onPointerDown() override;
};

/// The spoonful of powder that is dragged to the bottle.
class EatMakeMilk_SpoonItem : public ZLItemDrag {
public:
    static constexpr const char* bottleTag = "BinhSua";

    Ref<BoneFollower> spoonBone;

    /// With true the spoon can be dragged and carries its bone; with false it follows the tin's clips.
    void SetSpoonBoneOverride(bool carries);

    void onPointerDown() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace nursery
