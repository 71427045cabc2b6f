#pragma once

#include "engine/ui/image.h"

namespace nursery {

/// Fills an image to `cur` out of `max`.
class ProcessBar : public Component {
public:
    int max = 0;
    int cur = 0;
    Ref<Image> process;

    void onUpdate() override { process->fillAmount = max == 0 ? 0 : float(cur) / float(max); }
};

} // namespace nursery
