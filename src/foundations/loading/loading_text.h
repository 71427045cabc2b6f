#pragma once

#include "engine/text/text.h"

namespace nursery {

/// The base of what shows the word "LOADING" with its wandering dots.
class LoadingText : public Component {
public:
    Ref<Text> txtLoading;
    float TimeTextLoading_Interval = 0.2f;
    int indexTextLoading = 0;

    void ShowTextLoading();

    void onUpdate() override;

private:
    float countDonwTimeTextLoading = 0;
};

} // namespace nursery
