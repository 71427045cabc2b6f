#pragma once

#include "engine/skeleton/skeleton.h"

/// How a baby looks in the bath and after it.
namespace nursery::wetLook {

inline constexpr const char* waterSlot = "item/bathe_water";

/// Wet hair is darker and lies flat.
void setHair(Skeleton& baby, bool wet);
/// A wet body has drops on it.
void setBody(Skeleton& baby, bool wet);

} // namespace nursery::wetLook
