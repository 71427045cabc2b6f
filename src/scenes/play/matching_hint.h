#pragma once

#include "play/shared/idle_hint.h"
#include "play/shared/item_number.h"

namespace nursery {

/// From the first piece that waits to its place.
inline std::optional<IdleHint::Move> suggestMatch(const Nuvo::ItemNumbers& pieces, const Nuvo::ItemNumbers& places) {
    for (const auto& piece : pieces)
        for (const auto& place : places)
            if (piece->hasIcon() && piece->id == place->id)
                return IdleHint::Move{piece->node().worldPosition(), place->node().worldPosition()};
    return {};
}

} // namespace nursery
