#pragma once

#include "engine/skeleton/reading/draft.h"

namespace nursery::rigs {

/// Turns channels and their values into those of the mirror image, in which left and right are swapped.
class Mirror {
public:
    explicit Mirror(Draft& draft);

    /// The channel of the other side.
    int channel(int channel) const;
    /// What a value of `channel` becomes on the other side.
    float value(int channel, float value) const;

private:
    /// -1, unless one of the two sides is mirrored at rest already.
    float signIn(int bone, int twin) const;

    Draft& draft_;
    std::vector<int> boneTwins_, slotTwins_;
    std::vector<bool> flipped_;
};

} // namespace nursery::rigs
