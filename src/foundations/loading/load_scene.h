#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundations/loading/loading_text.h"

namespace nursery {

/// The first scene, which only moves on to the loading scene. (The engine has one pointer: there is no multi-touch
/// to switch off.)
class PreLoadScene : public Component {
public:
    void onStart() override;
};

/// The loading scene: loads the title, and lets it appear when the bar is full.
class LoadScene : public LoadingText {
public:
    Ref<Image> imgLoading;
    float percentLoading = 0;
    float targetPercentLoading = 0;
    /// Percent a second.
    float percentLoadingRate = 100;

    void ShowPercentLoading() { imgLoading->fillAmount = percentLoading / 100; }
    void LoadingNextScene_Finished();

    void onStart() override;
    void onUpdate() override;

private:
    Routine LoadTitle();

    std::shared_ptr<SceneLoad> asyncLoad;
};

} // namespace nursery
