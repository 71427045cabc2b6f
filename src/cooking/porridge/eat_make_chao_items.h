#pragma once

#include "cooking/base/press_prop.h"
#include "cooking/base/stir_props.h"

namespace nursery {

/// What the porridge's three tap props share.
class EatMakeChao_TapItem : public PressProp {
public:
    void SetBinhNuoc_Enable() { setTouchable(true); }
    void SetBinhNuoc_Disable() { setTouchable(false); }
};

/// The water jug's tap prop.
class EatMakeChao_BinhNuocItem : public EatMakeChao_TapItem {
public:
    void onPointerDown() override;
};

/// The flour box's tap prop.
class EatMakeChao_TouchFlourItem : public EatMakeChao_TapItem {
public:
    void onPointerDown() override;
};

/// The spoon's tap prop.
class EatMakeChao_TouchSpoonItem : public EatMakeChao_TapItem {
public:
    void onPointerDown() override;
};

using EatMakeChao_BatItem = StirBowl;
using EatMakeChao_SpoonItem = StirSpoon;

} // namespace nursery
