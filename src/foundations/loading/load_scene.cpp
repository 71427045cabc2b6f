/*
 * Moves from the first scene to the loading scene, which loads the title in the background. The
 * routine sets only the target percentage; the update moves the bar toward it and releases the
 * scene when full.
 */
#include "foundations/loading/load_scene.h"

#include "engine/scene/time.h"
#include "foundations/config/enums.h"

namespace nursery {

void PreLoadScene::onStart() {
    scenes::load(nameOf(Config::GAME_SCENE::Loading));
}

void LoadScene::onStart() {
    start(LoadTitle());
}

Routine LoadScene::LoadTitle() {
    percentLoading = targetPercentLoading = 0;
    co_await seconds(0.1f);
    asyncLoad = scenes::load(nameOf(Config::GAME_SCENE::Home));
    // Holds the loaded scene back until the bar is full.
    asyncLoad->allowActivation = false;
    while (asyncLoad->progress < SceneLoad::ready) {
        targetPercentLoading = asyncLoad->progress * 100;
        co_await nextFrame();
    }
    co_await seconds(0.1f);
    targetPercentLoading = 100;
}

void LoadScene::onUpdate() {
    LoadingText::onUpdate();
    // Once full, the bar returns here, so the finish runs once.
    if (percentLoading >= 100) return;
    // At 100 percent a second, filling takes at least one second, however fast the load is.
    percentLoading = moveToward(percentLoading, targetPercentLoading, percentLoadingRate * gameTime::delta());
    ShowPercentLoading();
    if (percentLoading >= 100) LoadingNextScene_Finished();
}

void LoadScene::LoadingNextScene_Finished() {
    if (asyncLoad) asyncLoad->allowActivation = true;
}

} // namespace nursery
